// Writes the drawings that ravodxf_ezdxf.py reads back with ezdxf, an
// independent DXF reader: each one a way of calling the writer, in order or
// out of it. Usage: ravodxf_dibujos DIRECTORY (the drawings directory).
#include <cmath>
#include <cstdio>
#include <string>

#include "ravodxf.h"
#include "ravofile.h"
#include "rvassert.h"

namespace {

constexpr double kPi = 3.141592653589793;

void informe_ignorado(const rvassert_informe_t*, void*) {}

void planta()
{
    rdxf_abre(u"PLANTA", 1);
    rdxf_abre_tabla_capas(2);
    rdxf_capa("MUROS", 1);
    rdxf_capa("TEXTOS", 7);
    rdxf_cierra_tabla_capas();
    rdxf_linea_corta("MUROS", 0, 0, 100, 0);
    rdxf_triangulo_corto("MUROS", 0, 0, 10, 0, 0, 10);
    // Angles are given in radians and written in degrees: kPi / 2 becomes 90.
    rdxf_texto("TEXTOS", 1.5, -2.25, 0.3, kPi / 2, "Planta baja");
    rdxf_texto("TEXTOS", 0, 5, 0.25, -kPi / 4, "100% \x80 real");
    rdxf_cierra();
}

void sin_capas()
{
    rdxf_abre(u"SINCAPAS", 2);
    rdxf_linea_corta("A", 0, 0, 100, 0);
    rdxf_texto("B", 3, 4, 1, 0, "sin tabla");
    rdxf_cierra();
}

void vacio()
{
    rdxf_abre(u"VACIO", 3);
    rdxf_cierra();
}

void tabla_vacia()
{
    rdxf_abre(u"TABLAVACIA", 4);
    rdxf_abre_tabla_capas(0);
    rdxf_cierra_tabla_capas();
    rdxf_cierra();
}

// The table is left open on purpose: the line has to close it and start the entity section, and
// the text then follows in that section.
void entidades_en_la_tabla()
{
    rdxf_abre(u"ENTABLA", 5);
    rdxf_abre_tabla_capas(1);
    rdxf_capa("A", 3);
    rdxf_linea_corta("A", 0, 0, 100, 0);
    rdxf_texto("A", 1, 2, 0.5, 0, "tras la tabla");
    rdxf_cierra();
}

// Here rdxf_cierra itself has to end the table and add an empty entity section.
void cerrado_en_la_tabla()
{
    rdxf_abre(u"CIERRAENTABLA", 6);
    rdxf_abre_tabla_capas(1);
    rdxf_capa("B", 5);
    rdxf_cierra();
}

// Four entities with a value that is not finite, in turn a coordinate, a corner, a height and an
// angle, then a good line, the only one that should reach the file.
void no_finitos()
{
    rdxf_abre(u"NOFINITOS", 7);
    rdxf_linea_corta("A", std::nan(""), 0, 1, 0);
    rdxf_triangulo_corto("A", 0, 0, HUGE_VAL, 0, 0, 1);
    rdxf_texto("A", 0, 0, std::nan(""), 0, "nan");
    rdxf_texto("A", 0, 0, 1, -HUGE_VAL, "inf");
    rdxf_linea_corta("A", 0, 0, 100, 0);
    rdxf_cierra();
}

// The directory part of the prefix is dropped, so this becomes FUERA0008.DXF inside the drawings
// directory.
void fuera()
{
    rdxf_abre(u"../FUERA", 8);
    rdxf_linea_corta("A", 0, 0, 100, 0);
    rdxf_cierra();
}

// The first layer and close come before any table, and the table comes after an entity, when it is
// too late for one. Only the line is kept.
void desorden()
{
    rdxf_abre(u"DESORDEN", 9);
    rdxf_capa("X", 1);
    rdxf_cierra_tabla_capas();
    rdxf_linea_corta("A", 0, 0, 100, 0);
    rdxf_abre_tabla_capas(1);
    rdxf_capa("Y", 2);
    rdxf_cierra_tabla_capas();
    rdxf_cierra();
}

void caracteres_de_control()
{
    rdxf_abre(u"CONTROL", 10);
    rdxf_abre_tabla_capas(1);
    rdxf_capa("a\nb", 2);
    rdxf_cierra_tabla_capas();
    rdxf_texto("a\nb", 0, 0, 1, 0, "x\ty\r\n  0\nEOF");
    rdxf_cierra();
}

// The second rdxf_abre finishes PRIMERO with its own ending, so the single rdxf_cierra has only
// SEGUNDO left to close.
void abierto_dos_veces()
{
    rdxf_abre(u"PRIMERO", 11);
    rdxf_linea_corta("A", 0, 0, 100, 0);
    rdxf_abre(u"SEGUNDO", 12);
    rdxf_linea_corta("B", 0, 0, 0, 100);
    rdxf_cierra();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIRECTORY\n", argv[0]);
        return 2;
    }
    // The reports of the calls out of order belong to the unit tests.
    rvassert_pon_sumidero(informe_ignorado, nullptr, nullptr, nullptr);
    const std::string dir = argv[1];
    // Widens byte by byte, one char16_t for each, so DIRECTORY has to be plain ASCII.
    const std::u16string u(dir.begin(), dir.end());
    // Has to come before the first drawing, since rdxf_abre takes only a prefix and a number and
    // places the file in this directory.
    fichconf_pon_directorio_cad(u.c_str());
    for (auto* dibujo : {planta, sin_capas, vacio, tabla_vacia, entidades_en_la_tabla, cerrado_en_la_tabla,
                         no_finitos, fuera, desorden, caracteres_de_control, abierto_dos_veces})
        dibujo();
    return 0;
}
