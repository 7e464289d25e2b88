#pragma once
// One open MCI device, closed once when the object goes. Commands use the structure form of
// mciSendCommandA, so a file name never becomes part of a command text.
#include <windows.h>
#include <mmsystem.h>

#include <string>

class MciDevice
{
public:
    MciDevice() = default;
    ~MciDevice()
    {
        Close();
    }
    MciDevice(const MciDevice &) = delete;
    MciDevice &operator=(const MciDevice &) = delete;

    // Opens a device of type ("waveaudio", "mpegvideo") on the file element, closing what was open.
    // Returns false when nothing opened.
    bool Open(const char *type, const std::string &element);
    void Close();
    bool IsOpen() const
    {
        return id_ != 0;
    }

    // Sends command with its flags and parameter block to the open device; false without a device or on error.
    bool Send(UINT command, DWORD_PTR flags, void *params) const;
    // One MCI_STATUS item (MCI_STATUS_MODE, MCI_STATUS_LENGTH, ...); 0 when it cannot be read.
    DWORD_PTR Status(DWORD item) const;
    bool SetTimeFormat(DWORD format) const;

private:
    MCIDEVICEID id_ = 0;
};
