// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#include "tests/printing/print_spool.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <zlib.h>

#include "tests/support/gui_test.h"

namespace zv::test {

namespace {

// Finds the documents that printing left in the spool directory and turns one into facts a test
// can check. A test calls Mark() before it prints and NextDocument() after; the path found goes to
// ReadPdf, which runs pdfinfo, pdftotext and pdfimages and unpacks the page streams itself. The
// word and colour functions then work on the returned PdfFacts alone, without opening the file
// again. A tool that cannot run yields empty text, which shows up as 0 pages or a position of -1
// and not as an error of its own.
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
    // The -bbox listing is markup, so the word is escaped as HTML first and for the pattern
    // second; the dollar sign and the point in "$30.00" then match only themselves.
    const QRegularExpression pattern(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">%1</word>")
            .arg(QRegularExpression::escape(word.toHtmlEscaped())));
    const QRegularExpressionMatch match = pattern.match(facts.words);
    if (!match.hasMatch())
        return -1;
    const int group = attribute == QLatin1String("x") ? 1 : attribute == QLatin1String("y") ? 2 : 3;
    return match.captured(group).toDouble();
}

// A FlateDecode stream's bytes, inflated; empty when they do not inflate.
QByteArray Inflate(const QByteArray &deflated)
{
    QByteArray out;
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return out;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(deflated.constData()));
    stream.avail_in = static_cast<uInt>(deflated.size());
    char buffer[16384];
    int status = Z_OK;
    // Goes round while zlib reports progress, so 20,000 bytes come out as 16,384 and then 3,616.
    // Input that breaks off or is damaged ends the loop with another status, and the part unpacked
    // so far is dropped.
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef *>(buffer);
        stream.avail_out = sizeof buffer;
        status = inflate(&stream, Z_NO_FLUSH);
        out.append(buffer, static_cast<int>(sizeof buffer - stream.avail_out));
    }
    inflateEnd(&stream);
    return status == Z_STREAM_END ? out : QByteArray();
}

// The content streams of the file's pages (the objects their /Contents
// name), inflated where they are compressed, one after the other.
QByteArray PageContent(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray pdf = file.readAll();
    QByteArray content;
    static const QRegularExpression reference(QStringLiteral("/Contents (\\d+) 0 R"));
    // Latin-1 turns each byte into one character, so a position matched in this string is also
    // valid in pdf; UTF-8 would shift it after binary data.
    const QString latin = QString::fromLatin1(pdf);
    for (QRegularExpressionMatchIterator it = reference.globalMatch(latin); it.hasNext();) {
        const QString object = it.next().captured(1);
        // The line start before the number keeps object 2 from matching inside "12 0 obj"; the
        // shortest match up to "stream" captures this object's dictionary, which tells whether the
        // data is compressed.
        const QRegularExpression header(QStringLiteral("(?:^|\\n)%1 0 obj(.*?)stream\\r?\\n").arg(object),
                                        QRegularExpression::DotMatchesEverythingOption);
        const QRegularExpressionMatch found = header.match(latin);
        if (!found.hasMatch())
            continue;
        const qsizetype start = found.capturedEnd(0);
        const qsizetype end = pdf.indexOf("endstream", start);
        if (end < 0)
            continue;
        const QByteArray data = pdf.mid(start, end - start);
        content += found.captured(1).contains(QLatin1String("/FlateDecode")) ? Inflate(data) : data;
        // The line break keeps the last operator of one page apart from the first number of the
        // next, as FillColours needs white space between them.
        content += '\n';
    }
    return content;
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
    // Waits for a name that was not there at Mark(); found stays empty if none comes in time. The
    // mark is not moved, so a second call without Mark() can return the same document.
    WaitFor(
        [&] {
            for (const QString &name : Documents()) {
                if (!before.contains(name)) {
                    found = QDir(dir_).filePath(name);
                    return true;
                }
            }
            return false;
        },
        20000);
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
    facts.content = PageContent(path);
    // The listing has two header lines; the colour space is the sixth
    // column, the encoding the ninth.
    const QStringList lines = Run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path}).split('\n');
    for (int i = 2; i < lines.size(); ++i) {
        const QStringList columns = lines[i].simplified().split(' ', Qt::SkipEmptyParts);
        // Index 8 is read, so nine columns are needed; the empty string that split leaves after a
        // final line break is skipped here.
        if (columns.size() > 8) {
            facts.imageColours << columns[5];
            facts.imageEncodings << columns[8];
        }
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

// The look-ahead leaves the white space after an operator for the next match, so in "0 g 1 g" both
// are found. "1 0 0 rg" gives red and "0.5 g" a mid grey; colours come in the order of the
// content, repeats included.
QList<QColor> FillColours(const PdfFacts &facts)
{
    // Three components then "scn" or "rg", or one grey level then "g".
    static const QRegularExpression fill(
        QStringLiteral("(?:^|\\s)(?:([0-9.]+) ([0-9.]+) ([0-9.]+) (?:scn|rg)|([0-9.]+) g)(?=\\s)"));
    QList<QColor> colours;
    const QString content = QString::fromLatin1(facts.content);
    for (QRegularExpressionMatchIterator it = fill.globalMatch(content); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (!match.captured(4).isEmpty()) {
            const double grey = match.captured(4).toDouble();
            colours << QColor::fromRgbF(grey, grey, grey);
        } else {
            colours << QColor::fromRgbF(match.captured(1).toDouble(), match.captured(2).toDouble(),
                                        match.captured(3).toDouble());
        }
    }
    return colours;
}

} // namespace zv::test
