/*
 * Runs external programs while the window stays alive, and collects system, port and screen facts
 * for the core. RunProgramAndWait holds its caller in a nested event loop, and that loop is what
 * lets StopRunningProgram be called during the wait; the two share the running pointer, which is
 * set only while a started program is being waited for. The /proc files are read whole and then
 * parsed line by line, so an unreadable file leaves fields at their defaults instead of failing.
 */
#include "ui/QtPlatform.h"

#include <sys/utsname.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTimer>
#include <csignal>
#include <QUrl>
#include <fstream>
#include <sstream>

#include "ui/FileNameText.h"
#include "ui/SequencerPorts.h"

namespace sorvanta::ui {
namespace {

std::string ReadWholeFile(const char* path)
{
    // A file that cannot be opened inserts nothing into text, so the result is an empty string.
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Trim(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// "key : value" lines of /proc files.
bool SplitField(const std::string& line, std::string& key, std::string& value)
{
    // Splits at the first colon, so the value may contain more of them. A line without a colon
    // leaves key and value as they were.
    const auto colon = line.find(':');
    if (colon == std::string::npos)
        return false;
    key = Trim(line.substr(0, colon));
    value = Trim(line.substr(colon + 1));
    return true;
}

// Compares whole words separated by white space, so "fpu" is not found in "fpu_exception".
bool HasWord(const std::string& words, const std::string& word)
{
    std::istringstream in(words);
    std::string each;
    while (in >> each) {
        if (each == word)
            return true;
    }
    return false;
}

}  // namespace

ProcessorInfo ParseCpuInfo(const std::string& cpuinfo)
{
    ProcessorInfo info;
    std::istringstream lines(cpuinfo);
    std::string line, key, value;
    while (std::getline(lines, line)) {
        if (!SplitField(line, key, value))
            continue;
        // The file repeats its block for each processor, so the first model found is kept. The
        // key's name depends on the processor architecture, which is also why several keys can
        // report the FPU.
        if (info.model.empty() && (key == "model name" || key == "Model" || key == "cpu model"))
            info.model = value;
        else if (key == "flags" && HasWord(value, "fpu"))
            info.hasFpu = true;
        else if (key == "fpu" && value == "yes")
            info.hasFpu = true;
        else if (key == "Features" && (HasWord(value, "vfp") || HasWord(value, "fp")))
            info.hasFpu = true;
    }
    return info;
}

MemoryInfo ParseMemInfo(const std::string& meminfo)
{
    MemoryInfo info;
    std::istringstream lines(meminfo);
    std::string line, key, value;
    while (std::getline(lines, line)) {
        if (!SplitField(line, key, value))
            continue;
        long kb = 0;
        // Extraction stops at the unit, so "16384 kB" gives 16384. A line whose value does not
        // start with a number is skipped.
        std::istringstream number(value);
        if (!(number >> kb))
            continue;
        if (key == "MemFree")
            info.freeKb = kb;
        else if (key == "MemAvailable")
            info.availableKb = kb;
    }
    return info;
}

QtPlatform::QtPlatform(RunningChanged changed) : runningChanged(std::move(changed)) {}

ProgramOutcome QtPlatform::RunProgramAndWait(const std::vector<std::string>& programAndArguments)
{
    if (programAndArguments.empty() || programAndArguments.front().empty())
        return {};
    // Program and arguments are named as the file system names them.
    QStringList arguments;
    for (std::size_t i = 1; i < programAndArguments.size(); ++i)
        arguments << FileNameToQString(programAndArguments[i]);

    QProcess process;
    process.setProgram(FileNameToQString(programAndArguments.front()));
    process.setArguments(arguments);
    // The program's output goes straight to this process's own output streams, so no pipe has to
    // be emptied during the wait.
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    QEventLoop waiting;
    QObject::connect(&process, &QProcess::finished, &waiting, &QEventLoop::quit);
    process.start();
    // Waits without a time limit and returns false when the program could not be started; the
    // callback is then never told of it.
    if (!process.waitForStarted(-1))
        return {};
    // Set before the callback, so that IsProgramRunning already answers true inside it; it is
    // cleared before the second call for the same reason.
    running = &process;
    if (runningChanged)
        runningChanged(programAndArguments.front(), true);
    // finished is delivered by the event loop, so it cannot be missed here.
    if (process.state() != QProcess::NotRunning)
        waiting.exec();
    running = nullptr;
    if (runningChanged)
        runningChanged(programAndArguments.front(), false);
    const bool signalled = process.exitStatus() == QProcess::CrashExit;
    // SIGTERM is 15, so an end by a signal is reported as 143, in the manner of a shell; a normal
    // end keeps the program's own exit code.
    return {true, signalled ? 128 + SIGTERM : process.exitCode()};
}

void QtPlatform::StopRunningProgram()
{
    if (!running)
        return;
    running->terminate();
    // A player that ignores the request still ends; the process object
    // lives only as long as the wait.
    QTimer::singleShot(3000, running.data(), [process = running] {
        // The captured QPointer turns null when the process object is destroyed, so a program that
        // ended within the 3000 ms is not touched.
        if (process)
            process->kill();
    });
}

std::optional<std::vector<MidiOutputPort>> QtPlatform::MidiOutputPorts()
{
    return ListSequencerOutputPorts();
}

SystemInformation QtPlatform::GetSystemInformation()
{
    SystemInformation info;
    utsname names{};
    // When uname fails, the system name and mode keep their defaults and the rest is still filled
    // in.
    if (uname(&names) == 0) {
        info.systemName = std::string(names.sysname) + " " + names.release;
        info.mode = names.machine;
    }
    const ProcessorInfo processor = ParseCpuInfo(ReadWholeFile("/proc/cpuinfo"));
    info.processor = processor.model;
    info.mathCoprocessor = processor.hasFpu;
    const MemoryInfo memory = ParseMemInfo(ReadWholeFile("/proc/meminfo"));
    info.freeMemoryKb = memory.freeKb;
    info.largestFreeBlockKb = memory.availableKb;
    return info;
}

int QtPlatform::ScreenWidth()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the width is reported as 0; ScreenHeight does the same.
    return screen ? screen->geometry().width() : 0;
}

int QtPlatform::ScreenHeight()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().height() : 0;
}

std::string QtPlatform::ProgramDirectory()
{
    return ToFileName(QCoreApplication::applicationDirPath());
}

bool QtPlatform::OpenInFileManager(const std::string& directory)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(FileNameToQString(directory)));
}

}  // namespace sorvanta::ui
