#include "account/account_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "account/account_card.h"
#include "shell/message_box.h"

// Provisional file access, to be replaced by the shared settings layer.

namespace zv {

namespace {

QList<QByteArray> Lines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> lines = file.readAll().split('\n');
    for (QByteArray &line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

bool IsSection(const QByteArray &line)
{
    return line.trimmed().toLower() == "[" + QByteArray::fromStdString(AccountSection).toLower() + "]";
}

int KeyLine(const QList<QByteArray> &lines, const std::string &key, int *sectionEnd)
{
    bool inSection = false;
    *sectionEnd = -1;
    const QByteArray wanted = QByteArray::fromStdString(key).toLower();
    for (int i = 0; i < lines.size(); ++i) {
        const QByteArray trimmed = lines[i].trimmed();
        if (trimmed.startsWith('[')) {
            inSection = IsSection(trimmed);
            continue;
        }
        if (!inSection)
            continue;
        if (!trimmed.isEmpty())
            *sectionEnd = i + 1;
        const int eq = trimmed.indexOf('=');
        if (eq > 0 && trimmed.left(eq).trimmed().toLower() == wanted)
            return i;
    }
    return -1;
}

} // namespace

QString AccountIniPath()
{
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    const QString base = config.startsWith('/') ? QString::fromLocal8Bit(config)
                                                : QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/zvcalc/ZV.INI");
}

std::string ReadAccountSetting(const QString &iniPath, const std::string &key)
{
    int end = -1;
    const QList<QByteArray> lines = Lines(iniPath);
    const int at = KeyLine(lines, key, &end);
    if (at < 0)
        return {};
    const QByteArray line = lines[at].trimmed();
    return line.mid(line.indexOf('=') + 1).trimmed().toStdString();
}

AccountWriteReport::AccountWriteReport(QString iniPath)
    : iniPath_(std::move(iniPath))
{
}

bool AccountWriteReport::Write(const std::string &key, const std::string &value)
{
    QList<QByteArray> lines = Lines(iniPath_);
    int end = -1;
    const int at = KeyLine(lines, key, &end);
    const QByteArray entry = QByteArray::fromStdString(key + "=" + value);
    if (at >= 0) {
        lines[at] = entry;
    } else if (end >= 0) {
        lines.insert(end, entry);
    } else {
        bool hasSection = false;
        for (int i = 0; i < lines.size(); ++i) {
            if (IsSection(lines[i])) {
                lines.insert(i + 1, entry);
                hasSection = true;
                break;
            }
        }
        if (!hasSection)
            lines << "[" + QByteArray::fromStdString(AccountSection) + "]" << entry;
    }
    QDir().mkpath(QFileInfo(iniPath_).absolutePath());
    QSaveFile file(iniPath_);
    if (!file.open(QIODevice::WriteOnly)) {
        if (failure_.isEmpty())
            failure_ = file.errorString();
        return false;
    }
    for (const QByteArray &line : lines)
        file.write(line + "\r\n");
    if (!file.commit()) {
        if (failure_.isEmpty())
            failure_ = file.errorString();
        return false;
    }
    return true;
}

void AccountWriteReport::Finish()
{
    if (!failure_.isEmpty())
        MsgBox(QStringLiteral("The account data could not be saved to %1:").arg(iniPath_) + LineBreak + failure_,
               MsgIcon::Exclamation);
}

} // namespace zv
