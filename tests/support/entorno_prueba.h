// Sets environment variables for one test and puts every one of them back
// (value or absence) when the object goes.
#ifndef TESTS_ENTORNO_PRUEBA_H
#define TESTS_ENTORNO_PRUEBA_H

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

class EntornoPrueba {
public:
    EntornoPrueba() = default;
    ~EntornoPrueba()
    {
        for (const auto& [nombre, valor] : originales_) {
            if (valor)
                ::setenv(nombre.c_str(), valor->c_str(), 1);
            else
                ::unsetenv(nombre.c_str());
        }
    }
    EntornoPrueba(const EntornoPrueba&) = delete;
    EntornoPrueba& operator=(const EntornoPrueba&) = delete;

    // Sets the variable; NULL removes it.
    void pon(const std::string& nombre, const char* valor)
    {
        if (originales_.find(nombre) == originales_.end()) {
            const char* antes = std::getenv(nombre.c_str());
            originales_[nombre] = antes != nullptr ? std::optional<std::string>(antes) : std::nullopt;
        }
        if (valor != nullptr)
            ::setenv(nombre.c_str(), valor, 1);
        else
            ::unsetenv(nombre.c_str());
    }
    void quita(const std::string& nombre) { pon(nombre, nullptr); }

private:
    std::map<std::string, std::optional<std::string>> originales_;
};

#endif
