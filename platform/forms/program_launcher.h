#pragma once
// Starting other programs and opening web addresses, behind a small interface so that tests start
// nothing. Paths and addresses are code page 936.
#include <string>

class ProgramLauncher
{
public:
    virtual ~ProgramLauncher() = default;
    // Starts the program file at path (no arguments) with workingDirectory as its current folder.
    // Returns true when the process was created.
    virtual bool StartProgram(const std::string &path, const std::string &workingDirectory) = 0;
    // Opens an http:// or https:// address in the default browser. Anything else is refused
    // (returns false, opens nothing). Returns true when the shell accepted it.
    virtual bool OpenAddress(const std::string &address) = 0;
};

// The real one: CreateProcessA and ShellExecuteA.
class ShellProgramLauncher : public ProgramLauncher
{
public:
    bool StartProgram(const std::string &path, const std::string &workingDirectory) override;
    bool OpenAddress(const std::string &address) override;
};

// True for an address that starts with "http://" or "https://" (any letter case) and has more after it.
bool Forms_IsWebAddress(const std::string &address);

// The launcher the program uses: the real one unless a test set another.
ProgramLauncher &Forms_Launcher();
// Replaces the launcher (not owned; must outlive its use); nullptr restores the real one.
void Forms_SetLauncher(ProgramLauncher *launcher);
