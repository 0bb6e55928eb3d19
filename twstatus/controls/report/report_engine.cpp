/*
 * Forwards calls to a print engine that is bound at run time, by looking up an entry's name and
 * calling the address found. The loaded library is kept as one function for the whole process,
 * filled by LoadReportEngine and emptied by PECloseEngine. Between the two, the wrappers go
 * through Call, which turns a missing engine or entry into a zero result. Only opening loads the
 * library, so a wrapper called earlier finds no entry.
 */
#include "twstatus/controls/report/report_engine.h"

#include "platform/base/library.h"

namespace twstatus {
namespace {

constexpr std::string_view kLibraryName = "CRPE.DLL";

EngineLibrary engine;
// Read only when a library is loaded, so a change has no effect on an engine that is loaded
// already.
std::function<EngineLibrary(std::string_view)> interceptor;

EngineLibrary LoadFromDisk()
{
    const auto library = base::Library::Load(kLibraryName);
    if (!library)
        return nullptr;
    // The function holds its own copy of the library handle, which keeps the entries' addresses
    // usable for as long as `engine` holds the function.
    return [library](const char* entry) { return library->Resolve<void>(entry); };
}

void* FindEntry(const char* name)
{
    return engine ? engine(name) : nullptr;
}

/// Calls the entry of that name, whose parameters are the types of the arguments.
template <class Result = EngineResult, class... Arguments>
Result Call(const char* name, Arguments... arguments)
{
    // The signature is deduced from the arguments as passed, so each wrapper's parameter types
    // must match the entry's exactly: an int in place of a std::int16_t would call it through the
    // wrong type. Result() gives 0, a null pointer or, for void, nothing.
    const auto entry = reinterpret_cast<Result (*)(Arguments...)>(FindEntry(name));
    return entry ? entry(arguments...) : Result();
}

} // namespace

void InterceptReportEngine(std::function<EngineLibrary(std::string_view)> load)
{
    interceptor = std::move(load);
}

void LoadReportEngine()
{
    // A failed load leaves `engine` empty, so the next call tries again.
    if (!engine)
        engine = interceptor ? interceptor(kLibraryName) : LoadFromDisk();
}

EngineResult PEOpenEngine()
{
    LoadReportEngine();
    return Call("PEOpenEngine");
}

EngineResult PECloseEngine()
{
    const EngineResult result = Call("PECloseEngine");
    // Only after the entry has returned, since its code lies in the library that this lets go. It
    // happens whatever the result was.
    engine = nullptr;
    return result;
}

PrintJob PEOpenPrintJob(const char* reportFile)
{
    return Call<PrintJob>("PEOpenPrintJob", reportFile);
}

EngineResult PEClosePrintJob(PrintJob job)
{
    return Call("PEClosePrintJob", job);
}

EngineResult PEStartPrintJob(PrintJob job, std::int16_t waitUntilDone)
{
    return Call("PEStartPrintJob", job, waitUntilDone);
}

std::int16_t PEGetJobStatus(PrintJob job, void* details)
{
    return Call<std::int16_t>("PEGetJobStatus", job, details);
}

EngineResult PEOutputToPrinter(PrintJob job, std::int16_t copies)
{
    return Call("PEOutputToPrinter", job, copies);
}

EngineResult PEOutputToWindow(PrintJob job, const char* title, std::int16_t left, std::int16_t top, std::int16_t width,
                              std::int16_t height, std::uint32_t style, QWidget* parent)
{
    return Call("PEOutputToWindow", job, title, left, top, width, height, style, parent);
}

QWidget* PEGetWindowHandle(PrintJob job)
{
    return Call<QWidget*>("PEGetWindowHandle", job);
}

void PECloseWindow(PrintJob job)
{
    Call<void>("PECloseWindow", job);
}

EngineResult PEGetFormula(PrintJob job, const char* name, EngineText* text, std::int16_t* length)
{
    return Call("PEGetFormula", job, name, text, length);
}

EngineResult PESetFormula(PrintJob job, const char* name, const char* formula)
{
    return Call("PESetFormula", job, name, formula);
}

EngineResult PEGetSelectionFormula(PrintJob job, EngineText* text, std::int16_t* length)
{
    return Call("PEGetSelectionFormula", job, text, length);
}

EngineResult PESetSelectionFormula(PrintJob job, const char* formula)
{
    return Call("PESetSelectionFormula", job, formula);
}

EngineResult PEGetGroupSelectionFormula(PrintJob job, EngineText* text, std::int16_t* length)
{
    return Call("PEGetGroupSelectionFormula", job, text, length);
}

EngineResult PESetGroupSelectionFormula(PrintJob job, const char* formula)
{
    return Call("PESetGroupSelectionFormula", job, formula);
}

std::int16_t PEGetErrorCode(PrintJob job)
{
    // The entry is looked up first because Call would answer 0 for a missing one. An engine that
    // is loaded but lacks this entry gives kNoReportEngine too.
    return FindEntry("PEGetErrorCode") ? Call<std::int16_t>("PEGetErrorCode", job) : kNoReportEngine;
}

EngineResult PEGetErrorText(PrintJob job, EngineText* text, std::int16_t* length)
{
    return Call("PEGetErrorText", job, text, length);
}

EngineResult PEGetHandleString(EngineText text, char* buffer, std::int16_t size)
{
    return Call("PEGetHandleString", text, buffer, size);
}

} // namespace twstatus
