// Internals of the build-network module that the tests reach.
#ifndef DEVENV_SUBRED_INT_H
#define DEVENV_SUBRED_INT_H

// Forgets the cached user, the code-generator answer, the registered
// recovery base and the settings file read, so a test can start from a first
// use again. The strings
// already cached stay registered for release at exit.
void subred_pruebas_olvida_caches(void);

#endif
