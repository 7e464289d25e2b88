#pragma once
// A thin fake of ProgramLauncher for tests: records the calls, starts nothing, returns a set result.
#include <string>
#include <vector>

#include "platform/forms/program_launcher.h"

class FakeProgramLauncher : public ProgramLauncher
{
public:
    struct Start
    {
        std::string path;
        std::string workingDirectory;
    };

    // The result of StartProgram and OpenAddress (true unless set). OpenAddress refuses what the
    // real one refuses.
    void SetResult(bool result)
    {
        result_ = result;
    }
    const std::vector<Start> &Starts() const
    {
        return starts_;
    }
    // Every address asked for, also refused ones.
    const std::vector<std::string> &Addresses() const
    {
        return addresses_;
    }

    bool StartProgram(const std::string &path, const std::string &workingDirectory) override
    {
        starts_.push_back({path, workingDirectory});
        return result_;
    }
    bool OpenAddress(const std::string &address) override
    {
        addresses_.push_back(address);
        return result_ && Forms_IsWebAddress(address);
    }

private:
    bool result_ = true;
    std::vector<Start> starts_;
    std::vector<std::string> addresses_;
};
