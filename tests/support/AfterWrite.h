#pragma once
// Another program that changes a file right after the program's next write to it: a writer that
// stamps a second reading of the file instead of the bytes it wrote takes that change for its
// own, and its next save replaces it unasked.
#include "platform/FileIO.h"

#include <QByteArray>
#include <QFile>
#include <gtest/gtest.h>

// Appends `line` to the file right after the next write, until destruction.
struct AppendedAfterWrite {
    explicit AppendedAfterWrite(const QByteArray& line)
    {
        FileIO::setAfterWrite([line](const QString& p) {
            FileIO::setAfterWrite({});
            QFile f(p);
            ASSERT_TRUE(f.open(QIODevice::Append));
            f.write(line);
        });
    }
    ~AppendedAfterWrite() { FileIO::setAfterWrite({}); }
    AppendedAfterWrite(const AppendedAfterWrite&) = delete;
    AppendedAfterWrite& operator=(const AppendedAfterWrite&) = delete;
};
