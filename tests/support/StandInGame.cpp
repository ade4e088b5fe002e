// A stand-in for a game on Windows, for the tests of --backup-after and of the console
// companion. It notes its arguments (after its own name) in UTF-8, each ended by a NUL,
// into the file named by GAME_LOG as the system splits its command line, and into
// GAME_LOG.crt as its C runtime does. With GAME_WAIT set it makes GAME_LOG.ready and
// waits until GAME_LOG.go is there. It makes GAME_LOG.done last and ends with the exit
// code GAME_EXIT. No Qt: it stands for any program.

#include <windows.h>

#include <shellapi.h>

#include <cwchar>
#include <string>

namespace {
std::wstring Variable(const wchar_t *name)
{
    std::wstring value(32768, L'\0');
    const DWORD length = GetEnvironmentVariableW(name, value.data(), DWORD(value.size()));
    value.resize(length < value.size() ? length : 0);
    return value;
}

std::string Utf8(const wchar_t *text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string bytes(size_t(size > 0 ? size : 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), size, nullptr, nullptr);
    bytes.resize(bytes.size() - 1); // the terminating NUL
    return bytes;
}

void Write(const std::wstring &path, const std::string &bytes)
{
    const HANDLE file =
        CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    DWORD written = 0;
    WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr);
    CloseHandle(file);
}

bool Exists(const std::wstring &path)
{
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}
} // namespace

int wmain(int argc, wchar_t **argv)
{
    const std::wstring log = Variable(L"GAME_LOG");
    if (!log.empty()) {
        std::string system;
        int count = 0;
        if (LPWSTR *split = CommandLineToArgvW(GetCommandLineW(), &count)) {
            for (int i = 1; i < count; ++i)
                system += Utf8(split[i]) + '\0';
            LocalFree(split);
        }
        std::string runtime;
        for (int i = 1; i < argc; ++i)
            runtime += Utf8(argv[i]) + '\0';
        Write(log, system);
        Write(log + L".crt", runtime);
        if (!Variable(L"GAME_WAIT").empty()) {
            Write(log + L".ready", std::string());
            while (!Exists(log + L".go"))
                Sleep(50);
        }
        Write(log + L".done", std::string());
    }
    return int(std::wcstol(Variable(L"GAME_EXIT").c_str(), nullptr, 10));
}
