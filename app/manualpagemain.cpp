// Writes the manual page to the file named on the command line; run when the program is built.
#include "manualpage.h"

#include <QFile>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fputs("usage: vostrel-manpage FILE\n", stderr);
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(vostrel::app::manualPage().toUtf8()) < 0
        || !file.flush()) {
        std::fprintf(stderr, "vostrel-manpage: %s: %s\n", argv[1], qPrintable(file.errorString()));
        return 1;
    }
    return 0;
}
