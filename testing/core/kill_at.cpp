/*
 * Assembles a seccomp filter that compares each system call with the given numbers, and installs
 * it on the calling process. An installed filter cannot be taken off again, so the call is final.
 */
#include "testing/core/kill_at.h"

#include <cstddef>
#include <cstdint>

#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>

namespace twtest {

bool KillAt(const Call& call)
{
#if defined(__x86_64__)
    std::vector<sock_filter> filter = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
    };
    const auto matched = static_cast<std::uint8_t>(call.numbers.size());
    for (std::size_t index = 0; index < call.numbers.size(); ++index) {
        const auto ahead = static_cast<std::uint8_t>(matched - index - 1);
        // A match jumps over the remaining comparisons and the ALLOW after them. With two numbers
        // the first jumps 2 ahead and the second 1; no match falls through to ALLOW.
        filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(call.numbers[index]),
                                  static_cast<std::uint8_t>(ahead + 1), 0));
    }
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    if (call.creating) {
        // The flags of openat.
        filter.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[2])));
        // With O_CREAT set, this skips the ALLOW and reaches the kill.
        filter.push_back(BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, O_CREAT, 1, 0));
        filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    }
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS));
    const sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
    // Without privileges, the kernel accepts a filter only after no_new_privs is set.
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
#else
    (void)call;
    return false;
#endif
}

} // namespace twtest
