#include "plugin/pipename.h"

#include <cerrno>
#include <sys/random.h>
#include <system_error>

namespace {

constexpr int kLetters = 10;
constexpr unsigned kAlphabet = 26;
// The largest multiple of 26 that fits a byte: bytes at or above it are drawn again, so that every
// letter is equally likely.
constexpr unsigned kUnbiasedLimit = 256 / kAlphabet * kAlphabet;

unsigned char RandomByte()
{
    unsigned char byte = 0;
    for (;;) {
        const ssize_t got = getrandom(&byte, 1, 0);
        if (got == 1)
            return byte;
        if (got < 0 && errno != EINTR)
            throw std::system_error(errno, std::generic_category(), "getrandom");
    }
}

} // namespace

namespace plugin {

std::string MakePipeName()
{
    const std::string prefix = "velumo_pipe_";
    std::string name = prefix;
    while (name.size() < prefix.size() + kLetters) {
        const unsigned byte = RandomByte();
        if (byte < kUnbiasedLimit)
            name += static_cast<char>('a' + byte % kAlphabet);
    }
    return name;
}

} // namespace plugin
