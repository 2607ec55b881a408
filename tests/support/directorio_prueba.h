// A private directory for the files of one test, removed with everything in
// it when the object goes; and small helpers to plant and read raw files.
#ifndef TESTS_DIRECTORIO_PRUEBA_H
#define TESTS_DIRECTORIO_PRUEBA_H

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

class DirectorioPrueba {
public:
    DirectorioPrueba()
    {
        std::string plantilla = ::testing::TempDir() + "tolvano2_pruebaXXXXXX";
        const char* hecho = ::mkdtemp(plantilla.data());
        EXPECT_NE(hecho, nullptr);
        ruta_ = plantilla;
    }
    ~DirectorioPrueba()
    {
        std::error_code ec;
        std::filesystem::remove_all(ruta_, ec);
    }
    DirectorioPrueba(const DirectorioPrueba&) = delete;
    DirectorioPrueba& operator=(const DirectorioPrueba&) = delete;

    const std::string& ruta() const { return ruta_; }
    // Path of a file inside the directory (UTF-8, '/').
    std::string fichero(const std::string& nombre) const { return ruta_ + "/" + nombre; }
    std::u16string fichero_u(const std::string& nombre) const { return u16(fichero(nombre)); }

    // UTF-16 form of an ASCII or UTF-8 path (the test paths are ASCII or
    // hold only characters of the Latin-1 range).
    static std::u16string u16(const std::string& s)
    {
        std::u16string r;
        for (size_t i = 0; i < s.size(); ++i) {
            const auto c = static_cast<unsigned char>(s[i]);
            if (c >= 0xC0 && c < 0xE0 && i + 1 < s.size()) {
                r += static_cast<char16_t>(((c & 0x1F) << 6) | (static_cast<unsigned char>(s[++i]) & 0x3F));
            } else {
                r += static_cast<char16_t>(c);
            }
        }
        return r;
    }

    static std::vector<unsigned char> lee_bytes(const std::string& ruta)
    {
        std::ifstream f(ruta, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }
    static std::string lee_texto(const std::string& ruta)
    {
        std::ifstream f(ruta, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }
    static void escribe_texto(const std::string& ruta, const std::string& texto)
    {
        std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
        f << texto;
    }
    static void escribe_bytes(const std::string& ruta, const std::vector<unsigned char>& bytes)
    {
        std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

private:
    std::string ruta_;
};

#endif
