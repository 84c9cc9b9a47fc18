#pragma once

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

// Standard output to /dev/null while the object lives: the pipe writes a line per reply.
class QuietOutput
{
public:
    QuietOutput()
    {
        std::fflush(stdout);
        m_saved = ::dup(1);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::close(null);
    }
    ~QuietOutput()
    {
        std::fflush(stdout);
        ::dup2(m_saved, 1);
        ::close(m_saved);
    }

private:
    int m_saved;
};
