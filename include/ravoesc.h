/* Console input: one typed line into the caller's 8-bit buffer, waiting as
 * long as it takes or, with a time-out, taking a default answer when no key
 * comes in time.
 *
 * The line is read into a buffer of 512 bytes of the module (at most 511
 * characters; the rest of a longer line and the line end are dropped) and
 * copied, cut to tam_buffer - 1 characters, with its terminating 0 into the
 * caller's buffer, whose size tam_buffer must be 1 .. 511. Wrong arguments
 * are reported; nothing is ever written past tam_buffer bytes, and a NULL
 * buffer or a size 0 leaves the input untouched. */
#ifndef RAVOESC_H
#define RAVOESC_H

#include "ravotipos.h"

RV_EXTERN_C_BEGIN

/* Reads one line, without its line end, into buffer. At the end of the
 * input the failed read is reported ("(retorno) != NULL") and the buffer
 * gets an empty line. */
TOLVANO2_API void esc_gets(char* buffer, u16 tam_buffer);
/* Waits segundosDeEspera whole seconds of the clock (at least 5) for a key:
 * a key switches to esc_gets, which then waits for the line end without a
 * limit (at a terminal a key counts as soon as it is pressed, without Enter,
 * and starts the line; from a pipe, a line that comes within the wait is
 * read, and the end of the input counts as no key); otherwise the default answer goes into the buffer (cut to
 * tam_buffer - 1 characters; a longer one is reported, "longitud <
 * tam_buffer") and is written on the console followed by a line end. */
TOLVANO2_API void esc_getsConTiempo(char* buffer, u16 tam_buffer, i32 segundosDeEspera,
                                    const char* respuestaPorDefecto);

RV_EXTERN_C_END

#endif /* RAVOESC_H */
