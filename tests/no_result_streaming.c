/* Linked statically, glibc's getaddrinfo() makes the linker warn that it
 * needs glibc's shared libraries at run time. GoogleTest calls it only to
 * stream results to a socket (--gtest_stream_result_to), which no test asks
 * for: its static builds link these stand-ins instead (--wrap), which fail,
 * and so have nothing to free. */
#include <netdb.h>

int __wrap_getaddrinfo(const char *node, const char *service, const struct addrinfo *hints,
                       struct addrinfo **res);
void __wrap_freeaddrinfo(struct addrinfo *res);

int __wrap_getaddrinfo(const char *node, const char *service, const struct addrinfo *hints,
                       struct addrinfo **res)
{
    (void)node;
    (void)service;
    (void)hints;
    (void)res;
    return EAI_FAIL;
}

void __wrap_freeaddrinfo(struct addrinfo *res)
{
    (void)res;
}
