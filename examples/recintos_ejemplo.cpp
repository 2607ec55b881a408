// The polygon road of an application: polygons built from the vertices in
// DATA_DIR/recintos/recintos.txt are saved to a binary file in OUT_DIR with
// recintos_graba, read back with recintos_lee, and measured.
//
// usage: recintos_ejemplo DATA_DIR OUT_DIR
#include <cstdio>
#include <fstream>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

#include "listas.h"
#include "listvec.h"
#include "pointlib.h"
#include "ravoio.h"
#include "ravostr.h"
#include "recintos.h"
#include "tolvano.h"

namespace {

struct Entrada {
    std::string nombre;
    ArrayPunto2D vertices;
};

// One polygon per line: a name, then "x y" pairs; '#' starts a comment line.
bool lee_entradas(const std::string& ruta, std::vector<Entrada>& entradas)
{
    std::ifstream f(ruta);
    if (!f) {
        std::fprintf(stderr, "cannot open %s\n", ruta.c_str());
        return false;
    }
    std::string linea;
    while (std::getline(f, linea)) {
        if (linea.empty() || linea[0] == '#')
            continue;
        std::istringstream campos(linea);
        campos.imbue(std::locale::classic());
        Entrada e;
        campos >> e.nombre;
        e.vertices = arr_CreaPunto2D(0);
        double x, y;
        while (campos >> x >> y)
            arr_AppendPunto2D(e.vertices, x, y);
        entradas.push_back(e);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s DATA_DIR OUT_DIR\n", argv[0]);
        return 2;
    }
    std::vector<Entrada> entradas;
    if (!lee_entradas(std::string(argv[1]) + "/recintos/recintos.txt", entradas))
        return 1;

    // Save: the number of polygons, then each polygon.
    const std::string binario = std::string(argv[2]) + "/recintos.bin";
    FILE* f = f_lc_fopen(binario.c_str(), "wb", "recintos_ejemplo", __LINE__);
    if (f == nullptr) {
        std::fprintf(stderr, "cannot create %s\n", binario.c_str());
        return 1;
    }
    bin_graba_ushort(static_cast<u16>(entradas.size()), f);
    for (const Entrada& e : entradas) {
        lista_t* rec = recintos_array_punto2D_a_recinto(e.vertices);
        recintos_graba(rec, f);
        r_destruir(&rec);
    }
    lc_fclose(f);

    // Read back, as an application opening its project file.
    f = f_lc_fopen(binario.c_str(), "rb", "recintos_ejemplo", __LINE__);
    if (f == nullptr) {
        std::fprintf(stderr, "cannot open %s\n", binario.c_str());
        return 1;
    }
    const u16 n = bin_lee_ushort(f);
    std::printf("%u polygons read back from %s\n", n, "recintos.bin");
    int fallos = 0;
    for (u16 i = 0; i < n; ++i) {
        lista_t* rec = recintos_lee(f);
        char* texto = r_texto_de_recinto(rec, 80);
        punto_t* centroide = creapunto(0, 0);
        const double area = r_area_y_centrog(rec, centroide);
        double xmin, xmax, ymin, ymax;
        r_dimensiones(&xmin, &xmax, &ymin, &ymax, rec);

        const std::string& nombre = i < entradas.size() ? entradas[i].nombre : std::string("?");
        std::printf("%s\n", nombre.c_str());
        std::printf("  text      %s\n", texto);
        std::printf("  area      %.4f (%s)\n", area, r_interior(rec) ? "clockwise" : "counter-clockwise");
        std::printf("  centroid  (%.4f, %.4f)\n", p_x(centroide), p_y(centroide));
        std::printf("  box       x %.2f .. %.2f, y %.2f .. %.2f\n", xmin, xmax, ymin, ymax);

        // The polygon read must be the one written, vertex for vertex.
        ArrayPunto2D leidos = recintos_recinto_a_array_punto2D(rec);
        const ArrayPunto2D escritos = i < entradas.size() ? entradas[i].vertices : nullptr;
        bool igual = escritos != nullptr && arr_NumElemsPunto2D(leidos) == arr_NumElemsPunto2D(escritos);
        for (u32 k = 0; igual && k < arr_NumElemsPunto2D(leidos); ++k) {
            double x1, y1, x2, y2;
            arr_GetPunto2D(leidos, k, &x1, &y1);
            arr_GetPunto2D(escritos, k, &x2, &y2);
            igual = x1 == x2 && y1 == y2;
        }
        if (!igual) {
            std::printf("  MISMATCH with the polygon written\n");
            ++fallos;
        }

        // Collinear and repeated vertices add nothing to the shape.
        const u32 antes = l_longitud(rec);
        r_eliminar_contenidos(rec, CIERTO);
        std::printf("  vertices  %u, %u once collinear ones are removed\n", antes, l_longitud(rec));

        arr_DestruyePunto2D(&leidos);
        p_libera(&centroide);
        ravostr_destruye(&texto);
        r_destruir(&rec);
    }
    lc_fclose(f);
    for (Entrada& e : entradas)
        arr_DestruyePunto2D(&e.vertices);
    return fallos == 0 && n == entradas.size() ? 0 : 1;
}
