#pragma once
// SkinFpuGuard: for its lifetime the x87 control word is 0x37F (all exceptions masked, 64-bit precision,
// round to nearest) and MXCSR 0x1F80 (all exceptions masked, round to nearest); the caller's values come
// back when it ends, after the exception flags the guarded code raised are cleared.
#include <windows.h>

class SkinFpuGuard
{
public:
    SkinFpuGuard()
    {
        const unsigned short defaultX87 = 0x37F;
        __asm__ __volatile__("fnstcw %0" : "=m"(x87_) : : "memory");
        __asm__ __volatile__("fldcw %0" : : "m"(defaultX87) : "memory");
        if (HasSse())
        {
            const unsigned int defaultMxcsr = 0x1F80;
            __asm__ __volatile__("stmxcsr %0" : "=m"(mxcsr_) : : "memory");
            __asm__ __volatile__("ldmxcsr %0" : : "m"(defaultMxcsr) : "memory");
        }
    }

    ~SkinFpuGuard()
    {
        // Cleared first: a flag left pending under an exception the caller unmasked would trap in the caller.
        __asm__ __volatile__("fnclex\n\tfldcw %0" : : "m"(x87_) : "memory");
        if (HasSse())
            __asm__ __volatile__("ldmxcsr %0" : : "m"(mxcsr_) : "memory");
    }

    SkinFpuGuard(const SkinFpuGuard &) = delete;
    SkinFpuGuard &operator=(const SkinFpuGuard &) = delete;

private:
    static bool HasSse()
    {
#if defined(__i386__)
        static const bool hasSse = IsProcessorFeaturePresent(PF_XMMI_INSTRUCTIONS_AVAILABLE) != FALSE;
        return hasSse;
#else
        return true;
#endif
    }

    unsigned short x87_ = 0;
    unsigned int mxcsr_ = 0;
};
