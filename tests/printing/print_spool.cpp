#include "tests/printing/print_spool.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>

#include "tests/support/gui_test.h"

namespace zv::test {

namespace {

QString Run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

double WordAttribute(const PdfFacts &facts, const QString &word, const QString &attribute)
{
    const QRegularExpression pattern(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">%1</word>")
            .arg(QRegularExpression::escape(word.toHtmlEscaped())));
    const QRegularExpressionMatch match = pattern.match(facts.words);
    if (!match.hasMatch())
        return -1;
    const int group = attribute == QLatin1String("x") ? 1 : attribute == QLatin1String("y") ? 2 : 3;
    return match.captured(group).toDouble();
}

} // namespace

PrintSpool::PrintSpool()
{
    const QString server = qEnvironmentVariable("ZV_PRINT_DIR");
    if (!server.isEmpty())
        dir_ = server + QStringLiteral("/spool");
}

QStringList PrintSpool::Documents() const
{
    return QDir(dir_).entryList({QStringLiteral("d*-001")}, QDir::Files, QDir::Name);
}

void PrintSpool::Mark()
{
    marked_ = Documents();
}

int PrintSpool::DocumentsSinceMark() const
{
    const QSet<QString> before(marked_.begin(), marked_.end());
    int count = 0;
    for (const QString &name : Documents())
        count += before.contains(name) ? 0 : 1;
    return count;
}

QString PrintSpool::NextDocument()
{
    const QSet<QString> before(marked_.begin(), marked_.end());
    QString found;
    WaitFor([&] {
        for (const QString &name : Documents()) {
            if (!before.contains(name)) {
                found = QDir(dir_).filePath(name);
                return true;
            }
        }
        return false;
    }, 20000);
    return found;
}

PdfFacts ReadPdf(const QString &path)
{
    PdfFacts facts;
    const QString info = Run(QStringLiteral("pdfinfo"), {path});
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    facts.pages = pages.hasMatch() ? pages.captured(1).toInt() : 0;
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(info);
    if (size.hasMatch()) {
        facts.pageWidth = size.captured(1).toDouble();
        facts.pageHeight = size.captured(2).toDouble();
    }
    facts.text = Run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    facts.words = Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    // The listing has two header lines; the encoding is the ninth column.
    const QStringList lines = Run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path}).split('\n');
    for (int i = 2; i < lines.size(); ++i) {
        const QStringList columns = lines[i].simplified().split(' ', Qt::SkipEmptyParts);
        if (columns.size() > 8)
            facts.imageEncodings << columns[8];
    }
    return facts;
}

double WordLeft(const PdfFacts &facts, const QString &word)
{
    return WordAttribute(facts, word, QStringLiteral("x"));
}

double WordTop(const PdfFacts &facts, const QString &word)
{
    return WordAttribute(facts, word, QStringLiteral("y"));
}

double WordRight(const PdfFacts &facts, const QString &word)
{
    return WordAttribute(facts, word, QStringLiteral("right"));
}

} // namespace zv::test
