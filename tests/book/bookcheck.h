#pragma once

// Helpers for the book's tests: what the guide's pages hold (read from their layouts and their
// embedded texts, never from the book), the program and the tools that judge what it wrote, an
// EPUB's files, a PDF's objects as qpdf shows them, and words to compare texts by.

#include "formspec.h"
#include "guitest.h"

#include <QByteArray>
#include <QJsonObject>
#include <QMap>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <map>
#include <vector>

namespace vostrel::test {

// A page of the guide as its layout gives it.
struct PageFacts {
    const FormSpec *page = nullptr;
    QString id;        // the page's name in lower case
    QString caption;   // its window's caption
    QStringList texts; // its text panels' texts
    // Its pictures that screen readers describe: the asset's twin and the sentence.
    std::vector<std::pair<QString, QString>> describedPictures;
};
std::vector<PageFacts> topicPages();

// The words of a text: runs of letters and digits, hyphens taken out first (a PDF's text tool
// joins a word hyphenated at a line's end).
QStringList wordsOf(QString text);
// The words of a multiset `a` that `b` lacks, as "word xN".
QStringList missingWords(const QStringList &a, const QStringList &b);

// The rows of the tables a page text lays out, as the cells it separates by tabs, and each
// "CODE = effect" line as code and effect. Group lines and list lines are not rows.
std::vector<QStringList> tableRowsOf(const QString &text);

// The program, next to the test programs.
QString programPath();

struct Finished {
    int status = -1;
    QByteArray out;
    QByteArray err;
};
// Runs a program to its end (within two minutes).
Finished run(const QString &program, const QStringList &arguments,
             const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());
// The program with an environment that has no display at all, Qt's platform unset.
QProcessEnvironment noDisplay();

// The files of a ZIP archive, in their order, and what the reading found wrong (empty if none).
struct ZipFiles {
    QStringList names;
    QMap<QString, QByteArray> data;
    QString problem;
};
ZipFiles readZip(const QByteArray &archive);

// epubcheck's report on a file; `clean` when it found no error and no warning.
struct EpubCheck {
    bool clean = false;
    QString report;
};
EpubCheck epubcheck(const QString &file);

// qpdf's JSON view of a PDF (version 2), with every object and the streams' data inline.
QJsonObject qpdfJson(const QString &file);
// The object a reference such as "12 0 R" names, from qpdfJson()'s objects.
QJsonObject pdfObject(const QJsonObject &json, const QString &reference);
// pdftotext's text of pages (from 1), in reading order.
QString pdfText(const QString &file, int first, int last);

} // namespace vostrel::test
