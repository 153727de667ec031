#pragma once

#include <string>

namespace engine {

/// A library opened when its functions are first needed rather than at start, so that a run that never uses it
/// spends none of the memory that it and the libraries it brings take. Its functions are a table: a struct whose first
/// member is the library, and whose others are found in it by name, typed from the library's own header.
///     struct Zlib {
///         SharedLibrary library{"libz.so.1"};
///         decltype(&crc32) crc32 = library.Find("crc32");
///     };
///     if (const Zlib* zlib = SharedLibrary::Load<Zlib>()) checksum = zlib->crc32(0, bytes, size);
/// A library stays open until the program ends.
class SharedLibrary {
public:
    /// A function's address, which takes the type of the pointer that it is stored in.
    class Symbol {
    public:
        explicit Symbol(void* address) : address(address) {}

        template <class Function>
        operator Function*() const {
            return reinterpret_cast<Function*>(address);
        }

    private:
        void* address;
    };

    explicit SharedLibrary(const char* file);
    /// Null when the library is missing or lacks the function.
    Symbol Find(const char* name);
    /// Why the library cannot serve: it is missing, or lacks a function. Empty when it can.
    const std::string& Error() const { return error; }

    /// Opens the library of a table on the first call, from any thread, and gives the same table afterwards. Null when
    /// the library cannot serve, which is said once on standard error.
    template <class Table>
    static const Table* Load() {
        static const Table table{};
        static const bool usable = CanServe(table.library);
        return usable ? &table : nullptr;
    }

private:
    static bool CanServe(const SharedLibrary& library);

    void* handle = nullptr;
    std::string error;
};

}  // namespace engine
