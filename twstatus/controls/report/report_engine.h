#pragma once

// The report print engine, an outside library that a workstation may lack. Each call goes to the engine's entry of
// the same name. Without that entry it does nothing and answers 0, which is how the engine itself reports a failure.

#include <cstdint>
#include <functional>
#include <string_view>

class QWidget;

namespace twstatus {

using PrintJob = std::int16_t;
/// A text that the engine holds until `PEGetHandleString` fetches it.
using EngineText = std::uint16_t;
/// Non-zero for success.
using EngineResult = std::int16_t;

/// What `PEGetErrorCode` answers when there is no engine to ask.
constexpr std::int16_t kNoReportEngine = 999;

/// Does nothing when the library is loaded already.
void LoadReportEngine();

/// Loads the library first.
EngineResult PEOpenEngine();
/// Unloads the library afterwards.
EngineResult PECloseEngine();

PrintJob PEOpenPrintJob(const char* reportFile);
EngineResult PEClosePrintJob(PrintJob job);
EngineResult PEStartPrintJob(PrintJob job, std::int16_t waitUntilDone);
std::int16_t PEGetJobStatus(PrintJob job, void* details);

EngineResult PEOutputToPrinter(PrintJob job, std::int16_t copies);
EngineResult PEOutputToWindow(PrintJob job, const char* title, std::int16_t left, std::int16_t top, std::int16_t width,
                              std::int16_t height, std::uint32_t style, QWidget* parent);
QWidget* PEGetWindowHandle(PrintJob job);
void PECloseWindow(PrintJob job);

EngineResult PEGetFormula(PrintJob job, const char* name, EngineText* text, std::int16_t* length);
EngineResult PESetFormula(PrintJob job, const char* name, const char* formula);
EngineResult PEGetSelectionFormula(PrintJob job, EngineText* text, std::int16_t* length);
EngineResult PESetSelectionFormula(PrintJob job, const char* formula);
EngineResult PEGetGroupSelectionFormula(PrintJob job, EngineText* text, std::int16_t* length);
EngineResult PESetGroupSelectionFormula(PrintJob job, const char* formula);

std::int16_t PEGetErrorCode(PrintJob job);
EngineResult PEGetErrorText(PrintJob job, EngineText* text, std::int16_t* length);
EngineResult PEGetHandleString(EngineText text, char* buffer, std::int16_t size);

/// A loaded library: gives the address of an entry, or null. Empty when the library is missing.
using EngineLibrary = std::function<void*(const char* entry)>;

/// Has `load` called in place of loading the library from disk; null ends that. For tests.
void InterceptReportEngine(std::function<EngineLibrary(std::string_view name)> load);

} // namespace twstatus
