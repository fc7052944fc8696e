/*
 * Collects hooked log lines in a bounded buffer and copies them, enciphered, to the clipboard on
 * request. The companion made in OnInit does the work that needs frames.
 */
#include "framework/debug/DebugSystem.h"

#include "engine/platform/Platform.h"
#include "framework/core/SceneLayout.h"
#include "framework/debug/DebugController.h"
#include "framework/save/IEncryptionUtility.h"

namespace VaskFramework {

void DebugSystem::OnInit()
{
    AddCompanion<DebugController>("DebugSystem");
}

void DebugSystem::HandleLog(LogLevel level, std::string_view line)
{
    // Warnings are dropped, so they cannot push other lines out of the buffer.
    if (level != LogLevel::Warning)
        consoleLog.Add(fmt::format("[{}]\t{}", level == LogLevel::Error ? "Error" : "Log", line));
}

void DebugSystem::GetRunningData()
{
    Platform::Current().SetClipboard(GetUtility<IEncryptionUtility>()->AESEncrypt(consoleLog.Joined()));
}

} // namespace VaskFramework
