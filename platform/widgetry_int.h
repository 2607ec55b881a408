/* Internals of the component library that the tests reach (not exported). */
#ifndef WIDGETRY_INT_H
#define WIDGETRY_INT_H

#include <istream>
#include <ostream>

#include "widgetry.h"

namespace widgetry_int {

// The terminal driver over the given streams: it shows the open dialog and
// takes one command a line until the dialog closes or the input ends.
void conduce_terminal(dialogo_t* dialogo, std::istream& entrada, std::ostream& salida);

}  // namespace widgetry_int

#endif /* WIDGETRY_INT_H */
