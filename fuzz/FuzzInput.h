#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

// One fuzz input: its first 8 bytes are the operation's arguments, the rest is the file the
// operation works on. Every target reads the same layout, so seeds serve them all alike.
class FuzzInput {
public:
    static constexpr size_t kArgumentBytes = 8;

    FuzzInput(const uint8_t* data, size_t size);

    // The next argument byte, or 0 once the arguments are used up.
    quint8 takeByte();
    // A signed 16-bit argument, so negative numbers and numbers past every limit come up too.
    int takeInt16();
    // The file's bytes.
    QByteArray file() const;

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_taken = 0;
};

// A folder of this process's own, removed at exit. Every target writes its file here.
QString FuzzFolder();

QByteArray ReadFuzzFile(const QString& path);
void WriteFuzzFile(const QString& path, const QByteArray& bytes);

// A finding: says what broke and aborts, so libFuzzer keeps the input and a replay fails.
#define FUZZ_CHECK(condition) ((condition) ? void() : FuzzFailure(#condition, __FILE__, __LINE__))
[[noreturn]] void FuzzFailure(const char* condition, const char* file, int line);
