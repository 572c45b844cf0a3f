/* The test hosts build against the one C header a host of any compiler uses, and nothing of
 * the library's C++ side. */
#ifndef TAMRIVEL_TEST_HOSTS_HOSTABI_H
#define TAMRIVEL_TEST_HOSTS_HOSTABI_H

#include "tamrivel/Tamrivel.h"

#endif
