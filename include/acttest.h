/* Error reports of the automated tests: while a test runs ("RAVOTEST" set,
 * "NUM_TEST_EJECUTANDOSE" its number), an application that meets an error
 * writes the report "\RAVOTEST\BOMBILLA.ERR" and files a copy of it, once per
 * test directory of the test list "\RAVOTEST\TEST_RAP.IDO", on the build
 * network's error share:
 *     <error base><owner level>\ERRORES\<test directory>\TEST<number>\<work id>.err
 * The test descriptions are "E:\RAVOTEST\TESTDESC.TXT", the owners of test n
 * "E:\RAVOTEST\TEST<n>\BOMBILLA.<n>".
 *
 * Installation settings: the owner level is "TOLVANO2_ACTTEST_PROPIETARIO"
 * (default "RAVOTEST"); a path on the current drive ("\...") is placed under
 * "TOLVANO2_UNIDAD_ACTUAL" and a path on drive X ("X:\...") under
 * "TOLVANO2_UNIDAD_X" when those variables are set. A test directory or work
 * id that would leave the error share (an absolute path, a ".." step, a
 * separator in the work id) is reported ("ruta dentro del directorio de errores")
 * and nothing is filed for it. The report is opened without following a link
 * at its path (a link there is reported, "fichero sin enlaces", and nothing is
 * written), and it is deleted only once every test directory holds its copy:
 * with no error share in the network (reported by the build-network layer),
 * or a copy refused or failed, it stays and this is reported ("informe
 * archivado en cada directorio de test"); without a share nothing is filed
 * or removed. New strings are the caller's (ravostr_destruye). */
#ifndef ACTTEST_H
#define ACTTEST_H

#include "listvec.h"
#include "ravotipos.h"

RV_EXTERN_C_BEGIN

/* The number of the running test, read again on each call while "RAVOTEST"
 * is set; 65535 until one was read. */
TOLVANO2_API u16 act_numero_de_test_ejecutandose(void);
/* new: the description line of the test whose number text is given (the line
 * beginning "TEST <n>:"); NULL when there is none (reported). */
TOLVANO2_API char* ravoact_obtener_nombre_del_test(const char* tipo_test);
/* new: the work name, the line after the test directories of the test list; NULL when missing. */
TOLVANO2_API char* act_leer_nombre_obra_test(void);
/* Writes the report of an error (two lines, an optional file to consult, the
 * machine, the test's owners and optional extra lines), files it for every
 * test directory and deletes it once every copy is filed. */
TOLVANO2_API void act_graba_error_test_en_bombilla(const char* identificador_de_obra, const char* linea_error1,
                                                   const char* linea_error2, const char* fichero_consultar_opc,
                                                   CADENA lineas_extra_opc, const char* nombre_obra);
/* The same with one error text, followed by every line of a text file. */
TOLVANO2_API void act_graba_fichero_error_test_en_bombilla(const char* identificador_de_obra, const char* texto_error,
                                                           const char* nombre_obra, const char* path_fichero);
/* Removes the filed copies of the running test from every test directory. */
TOLVANO2_API void act_borra_error_test_en_bombilla(const char* identificador_de_obra);
/* Removes one filed copy, and its directory when no ".err" file is left in it. */
TOLVANO2_API void act_borrar_fich_err_en_bombilla(const char* directorio, const char* NombrePropietario,
                                                  const char* tipo_test, const char* identificador_de_obra);

RV_EXTERN_C_END

#endif /* ACTTEST_H */
