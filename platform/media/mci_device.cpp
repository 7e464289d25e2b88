#include "platform/media/mci_device.h"

namespace
{

// The waveaudio driver finishes an asynchronous play on a thread of its own, a few instructions
// after it reports the play stopped. Closing the last device unloads the driver under that thread,
// so the driver is kept loaded for the life of the process.
void KeepWaveDriverLoaded()
{
    static const HMODULE driver = LoadLibraryA("mciwave.dll");
    (void)driver;
}

} // namespace

bool MciDevice::Open(const char *type, const std::string &element)
{
    Close();
    if (lstrcmpiA(type, "waveaudio") == 0)
        KeepWaveDriverLoaded();
    MCI_OPEN_PARMSA open = {};
    open.lpstrDeviceType = type;
    open.lpstrElementName = element.c_str();
    if (mciSendCommandA(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_OPEN_ELEMENT | MCI_WAIT, reinterpret_cast<DWORD_PTR>(&open)) !=
        0)
        return false;
    id_ = open.wDeviceID;
    return true;
}

void MciDevice::Close()
{
    if (id_ == 0)
        return;
    MCI_GENERIC_PARMS close = {};
    mciSendCommandA(id_, MCI_CLOSE, MCI_WAIT, reinterpret_cast<DWORD_PTR>(&close));
    id_ = 0;
}

bool MciDevice::Send(UINT command, DWORD_PTR flags, void *params) const
{
    if (id_ == 0)
        return false;
    return mciSendCommandA(id_, command, flags, reinterpret_cast<DWORD_PTR>(params)) == 0;
}

DWORD_PTR MciDevice::Status(DWORD item) const
{
    MCI_STATUS_PARMS status = {};
    status.dwItem = item;
    return Send(MCI_STATUS, MCI_STATUS_ITEM | MCI_WAIT, &status) ? status.dwReturn : 0;
}

bool MciDevice::SetTimeFormat(DWORD format) const
{
    MCI_SET_PARMS set = {};
    set.dwTimeFormat = format;
    return Send(MCI_SET, MCI_SET_TIME_FORMAT | MCI_WAIT, &set);
}
