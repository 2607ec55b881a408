// Internals of the source-tree module that the tests reach.
#ifndef DEVENV_ADFUENTE_INT_H
#define DEVENV_ADFUENTE_INT_H

// Forgets the cached drive of the tree, so the next path reads the build
// network again. The cached copy stays registered for release at exit.
void adfuente_pruebas_olvida_unidad(void);

#endif
