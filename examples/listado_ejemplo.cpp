// Formats the marked-up listing of DATA/listado/informe.txt for the screen at
// 66 lines by 80 columns and prints its pages, then writes the printer and
// OEM forms of the same listing to OUT/listado_impresora.txt and
// OUT/listado_oem.txt.
//
// The data file is UTF-8 text, one input string per line; a line beginning
// with "\e" stands for the ESC byte followed by the rest of the line.
//
//   listado_ejemplo DATA OUT
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "formlist.h"
#include "listvec.h"
#include "ravostr.h"
#include "wideconv.h"

namespace {

const unsigned FILAS = 66;
const unsigned COLUMNAS = 80;

// A line of the data file as an input string in the ANSI code page.
std::string cadena_de_linea(std::string linea)
{
    if (!linea.empty() && linea.back() == '\r')
        linea.pop_back();
    if (linea.rfind("\\e", 0) == 0)
        linea = "\x1B" + linea.substr(2);
    char16_t* u = wideconv_a_utf16(WIDECONV_CP_UTF8, linea.c_str());
    char* ansi = wideconv_de_utf16(wideconv_pagina_ansi(), u);
    std::string s = ansi;
    ravostr_destruye(&ansi);
    widestr_nousar_destruye(&u, "listado_ejemplo", __LINE__);
    return s;
}

// A screen line for a UTF-8 terminal: box points as box-drawing characters.
std::string para_terminal(const char* linea)
{
    std::string s;
    for (const char* p = linea; *p != '\0'; ++p) {
        switch (static_cast<unsigned char>(*p)) {
            case 0x7F: s += "┌"; continue;
            case 0x80: s += "┬"; continue;
            case 0x81: s += "┐"; continue;
            case 0x8D: s += "├"; continue;
            case 0x8E: s += "┼"; continue;
            case 0x8F: s += "┤"; continue;
            case 0x90: s += "└"; continue;
            case 0x97: s += "─"; continue;
            case 0x9D: s += "┴"; continue;
            case 0x9E: s += "┘"; continue;
            case 0xA6: s += "│"; continue;
            default: break;
        }
        char c[2] = {*p, '\0'};
        char16_t* u = wideconv_a_utf16(wideconv_pagina_ansi(), c);
        char* utf8 = wideconv_de_utf16(WIDECONV_CP_UTF8, u);
        s += utf8;
        ravostr_destruye(&utf8);
        widestr_nousar_destruye(&u, "listado_ejemplo", __LINE__);
    }
    return s;
}

bool escribe(CADENA lineas, const std::string& ruta)
{
    FILE* f = std::fopen(ruta.c_str(), "wb");
    if (f == nullptr)
        return false;
    for (u32 i = 0, n = arr_NumElemsCADENA(lineas); i < n; ++i)
        std::fprintf(f, "%s\r\n", arr_GetCADENA(lineas, i));
    return std::fclose(f) == 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: listado_ejemplo DATA OUT\n";
        return 2;
    }
    std::string entrada = std::string(argv[1]) + "/listado/informe.txt";
    std::ifstream datos(entrada);
    if (!datos) {
        std::cerr << "cannot read " << entrada << "\n";
        return 1;
    }
    CADENA marcado = arr_CreaCADENA(0);
    for (std::string linea; std::getline(datos, linea);)
        arr_AppendCADENA(marcado, cadena_de_linea(linea).c_str());

    CADENA pantalla = arr_CreaCADENA(0);
    u32 ancho = 0;
    formlist_FormateaTexto(marcado, pantalla, FILAS, COLUMNAS, FORMLIST_PANTALLA, &ancho, nullptr);
    u32 n = arr_NumElemsCADENA(pantalla);
    std::cout << n / FILAS << " pages of " << FILAS << " lines, " << ancho << " columns wide\n";
    for (u32 i = 0; i < n; ++i) {
        if (i % FILAS == 0)
            std::cout << "----- page " << i / FILAS + 1 << " -----\n";
        std::cout << para_terminal(arr_GetCADENA(pantalla, i)) << "\n";
    }

    int resultado = 0;
    struct Forma {
        u32 modo;
        const char* fichero;
    };
    for (const Forma& forma : {Forma{FORMLIST_IMPRESORA, "listado_impresora.txt"}, Forma{FORMLIST_OEM, "listado_oem.txt"}}) {
        CADENA lineas = arr_CreaCADENA(0);
        formlist_FormateaTexto(marcado, lineas, FILAS, COLUMNAS, forma.modo, nullptr, nullptr);
        std::string ruta = std::string(argv[2]) + "/" + forma.fichero;
        if (escribe(lineas, ruta)) {
            std::cout << "wrote " << arr_NumElemsCADENA(lineas) << " lines to " << forma.fichero << "\n";
        } else {
            std::cerr << "cannot write " << ruta << "\n";
            resultado = 1;
        }
        arr_DestruyeCADENA(&lineas);
    }
    arr_DestruyeCADENA(&pantalla);
    arr_DestruyeCADENA(&marcado);
    return resultado;
}
