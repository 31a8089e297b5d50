// Preloaded into the program, counts the changes that it makes to the machine's files as steps, and stops
// it or makes one call fail at a chosen step, as a power cut, a full disk or a failing disk would.
//
// BRINVALE_STEPS=FILE    appends a line "NUMBER CALL PATH" for each step
// BRINVALE_FAULT="N kill", "N ENOSPC" or "N EIO"
//                        ends the process with SIGKILL before step N, or fails that call alone
//
// A step is a call that creates, writes, flushes, renames or removes a name outside the folders of the
// sandbox itself (/tmp, /dev, /proc, /sys, /run, /var and the test's own /scratch). Of the writes to one file
// only the first counts.
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int trackedfiles = 65536;
std::atomic<int> steps{0};
std::atomic<bool> unwritten[trackedfiles];
int faultstep = 0;
int faulterror = 0; // 0: kill
// Tools that the program starts, and a wrapper such as "timeout" that starts the program, go untouched.
constexpr auto programname = "/brinvale";
int logfile = -1;

bool active = false;

__attribute__((constructor)) void start()
{
    char program[PATH_MAX] = "";
    const ssize_t length = ::readlink("/proc/self/exe", program, sizeof program - 1);
    const std::string name(program, size_t(std::max<ssize_t>(length, 0)));
    active = name.size() >= std::strlen(programname) &&
             name.compare(name.size() - std::strlen(programname), std::string::npos, programname) == 0;
    if (!active)
        return;
    if (const char *log = std::getenv("BRINVALE_STEPS"))
        logfile = ::open(log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (const char *fault = std::getenv("BRINVALE_FAULT")) {
        char kind[16] = "";
        if (std::sscanf(fault, "%d %15s", &faultstep, kind) == 2 && std::strcmp(kind, "kill") != 0)
            faulterror = std::strcmp(kind, "ENOSPC") == 0 ? ENOSPC : EIO;
    }
}

template <typename function>
function real(const char *name)
{
    return reinterpret_cast<function>(::dlsym(RTLD_NEXT, name));
}

std::string absolute(int directory, const char *path)
{
    if (path == nullptr)
        return {};
    if (path[0] == '/')
        return path;
    char base[PATH_MAX] = "";
    if (directory == AT_FDCWD) {
        if (::getcwd(base, sizeof base) == nullptr)
            return path;
    } else {
        const std::string link = "/proc/self/fd/" + std::to_string(directory);
        const ssize_t length = ::readlink(link.c_str(), base, sizeof base - 1);
        if (length < 0)
            return path;
        base[length] = '\0';
    }
    return std::string(base) + '/' + path;
}

bool counts(const std::string &path)
{
    if (!active)
        return false;
    for (const char *sandbox : {"/tmp/", "/dev/", "/proc/", "/sys/", "/run/", "/scratch/", "/var/"}) {
        if (path.rfind(sandbox, 0) == 0)
            return false;
    }
    return path.rfind('/', 0) == 0;
}

// True when the call is to go ahead; otherwise errno is set for it.
bool step(const char *call, const std::string &path)
{
    if (!counts(path))
        return true;
    const int number = ++steps;
    if (logfile >= 0) {
        const std::string line = std::to_string(number) + ' ' + call + ' ' + path + '\n';
        [[maybe_unused]] const ssize_t written =
            real<ssize_t (*)(int, const void *, size_t)>("write")(logfile, line.data(), line.size());
    }
    if (number != faultstep)
        return true;
    if (faulterror == 0)
        ::raise(SIGKILL);
    errno = faulterror;
    return false;
}

std::string pathof(int file)
{
    char path[PATH_MAX] = "";
    const std::string link = "/proc/self/fd/" + std::to_string(file);
    const ssize_t length = ::readlink(link.c_str(), path, sizeof path - 1);
    return length < 0 ? std::string() : std::string(path, size_t(length));
}

int opened(int file, int flags)
{
    if (file >= 0 && file < trackedfiles)
        unwritten[file] = (flags & (O_WRONLY | O_RDWR)) != 0;
    return file;
}

bool changes(int flags)
{
    return (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0;
}

mode_t modeafter(int flags, va_list arguments)
{
    return (flags & (O_CREAT | O_TMPFILE)) != 0 ? mode_t(va_arg(arguments, int)) : 0;
}

int openfile(const char *call, int directory, const char *path, int flags, mode_t mode)
{
    if (changes(flags) && !step(call, absolute(directory, path)))
        return -1;
    return opened(real<int (*)(int, const char *, int, mode_t)>("openat")(directory, path, flags, mode),
                  flags);
}

} // namespace

// The C library's headers name these parameters in their own way.
// NOLINTBEGIN(readability-inconsistent-declaration-parameter-name)
extern "C" {

int open(const char *path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeafter(flags, arguments);
    va_end(arguments);
    return openfile("open", AT_FDCWD, path, flags, mode);
}

int openat(int directory, const char *path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeafter(flags, arguments);
    va_end(arguments);
    return openfile("open", directory, path, flags, mode);
}

// With 64-bit file offsets throughout, these are the same calls under other names.
int open64(const char *path, int flags, ...) __attribute__((alias("open")));
int openat64(int directory, const char *path, int flags, ...) __attribute__((alias("openat")));

int creat(const char *path, mode_t mode)
{
    return openfile("open", AT_FDCWD, path, O_CREAT | O_WRONLY | O_TRUNC, mode);
}

ssize_t write(int file, const void *data, size_t size)
{
    if (file >= 0 && file < trackedfiles && unwritten[file].exchange(false) && !step("write", pathof(file)))
        return -1;
    return real<ssize_t (*)(int, const void *, size_t)>("write")(file, data, size);
}

int fsync(int file)
{
    return step("fsync", pathof(file)) ? real<int (*)(int)>("fsync")(file) : -1;
}

int fdatasync(int file)
{
    return step("fdatasync", pathof(file)) ? real<int (*)(int)>("fdatasync")(file) : -1;
}

int rename(const char *from, const char *to)
{
    return step("rename", absolute(AT_FDCWD, to))
               ? real<int (*)(const char *, const char *)>("rename")(from, to)
               : -1;
}

int renameat(int fromdir, const char *from, int todir, const char *to)
{
    return step("rename", absolute(todir, to))
               ? real<int (*)(int, const char *, int, const char *)>("renameat")(fromdir, from, todir, to)
               : -1;
}

int renameat2(int fromdir, const char *from, int todir, const char *to, unsigned flags)
{
    return step("rename", absolute(todir, to))
               ? real<int (*)(int, const char *, int, const char *, unsigned)>("renameat2")(fromdir, from,
                                                                                            todir, to, flags)
               : -1;
}

int unlink(const char *path)
{
    return step("unlink", absolute(AT_FDCWD, path)) ? real<int (*)(const char *)>("unlink")(path) : -1;
}

int unlinkat(int directory, const char *path, int flags)
{
    return step("unlink", absolute(directory, path))
               ? real<int (*)(int, const char *, int)>("unlinkat")(directory, path, flags)
               : -1;
}

int rmdir(const char *path)
{
    return step("rmdir", absolute(AT_FDCWD, path)) ? real<int (*)(const char *)>("rmdir")(path) : -1;
}

int mkdir(const char *path, mode_t mode)
{
    return step("mkdir", absolute(AT_FDCWD, path)) ? real<int (*)(const char *, mode_t)>("mkdir")(path, mode)
                                                   : -1;
}

int mkdirat(int directory, const char *path, mode_t mode)
{
    return step("mkdir", absolute(directory, path))
               ? real<int (*)(int, const char *, mode_t)>("mkdirat")(directory, path, mode)
               : -1;
}

int symlink(const char *text, const char *path)
{
    return step("symlink", absolute(AT_FDCWD, path))
               ? real<int (*)(const char *, const char *)>("symlink")(text, path)
               : -1;
}

int symlinkat(const char *text, int directory, const char *path)
{
    return step("symlink", absolute(directory, path))
               ? real<int (*)(const char *, int, const char *)>("symlinkat")(text, directory, path)
               : -1;
}
}
// NOLINTEND(readability-inconsistent-declaration-parameter-name)
