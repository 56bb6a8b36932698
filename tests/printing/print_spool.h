// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Z&V Commission Calculator developers
#pragma once
// The private print server's side of a print test: the documents its raw
// queue kept in the spool (d<job>-001, the PDF exactly as the program sent
// it), and what poppler's tools read from one.
#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

namespace zv::test {

class PrintSpool {
public:
    // The spool of the server in ZV_PRINT_DIR; empty when the test runs
    // without the private server.
    PrintSpool();
    bool Available() const { return !dir_.isEmpty(); }

    // Remembers the documents there now, so that the next one can be found.
    void Mark();
    // Waits for a document that was not there at Mark(); its path or empty.
    QString NextDocument();
    int DocumentsSinceMark() const;

private:
    QStringList Documents() const;
    QString dir_;
    QStringList marked_;
};

struct PdfFacts {
    int pages = 0;
    double pageWidth = 0, pageHeight = 0; // points
    QString text;                         // pdftotext, words separated by blanks and line ends
    QStringList imageEncodings;           // one per image, as pdfimages -list names them
    QStringList imageColours;             // one per image: "rgb", "gray", ...
    QString words;                        // pdftotext -bbox output
    QByteArray content;                   // every page's content stream, inflated: the painting operators
};

// Runs pdfinfo, pdftotext and pdfimages on the file, and inflates its pages'
// content streams.
PdfFacts ReadPdf(const QString &path);
// The left edge (points) of the first word that equals `word`, or -1.
double WordLeft(const PdfFacts &facts, const QString &word);
double WordTop(const PdfFacts &facts, const QString &word);
// The right edge (points) of the first word that equals `word`, or -1.
double WordRight(const PdfFacts &facts, const QString &word);

// The fill colours the pages' content sets, in order: three components
// before "scn" or "rg", or one grey level before "g".
QList<QColor> FillColours(const PdfFacts &facts);

} // namespace zv::test
