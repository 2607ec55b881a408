// A scripted driver for the dialogs of one test: each dialog opened runs the
// next step of the script (or, past the end, is left to close as cancelled),
// and what every dialog showed is kept for the test to look at.
#ifndef TESTS_CONDUCTOR_PRUEBA_H
#define TESTS_CONDUCTOR_PRUEBA_H

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "widgetry.h"

struct DialogoVisto {
    std::string nombre;
    std::u16string titulo;
    dialogo_t* padre;
    std::vector<std::string> botones;          // names of the closing buttons
    std::vector<std::u16string> textos_botones;
    dialogo_cierre_t cierre;                    // how the step left it
};

class ConductorPrueba {
public:
    using Paso = std::function<void(dialogo_t*)>;

    explicit ConductorPrueba(std::vector<Paso> pasos = {}) : pasos_(std::move(pasos))
    {
        dialogo_pon_conductor(&ConductorPrueba::conduce, this, &anterior_, &dato_anterior_);
    }
    ~ConductorPrueba() { dialogo_pon_conductor(anterior_, dato_anterior_, nullptr, nullptr); }
    ConductorPrueba(const ConductorPrueba&) = delete;
    ConductorPrueba& operator=(const ConductorPrueba&) = delete;

    void anade(Paso paso) { pasos_.push_back(std::move(paso)); }
    const std::vector<DialogoVisto>& vistos() const { return vistos_; }
    size_t num_vistos() const { return vistos_.size(); }

    // Common steps.
    static Paso pulsa(const char* nombre)
    {
        return [nombre](dialogo_t* d) {
            comp_t* c = dialogo_buscaComponente(d, nombre);
            ASSERT_NE(c, nullptr) << nombre;
            comp_lanzaAccion(c);
        };
    }
    static Paso nada()
    {
        return [](dialogo_t*) {};
    }

private:
    static void conduce(dialogo_t* d, void* dato)
    {
        auto* self = static_cast<ConductorPrueba*>(dato);
        DialogoVisto v{dialogo_getNombre(d), dialogo_getTitulo_u(d), dialogo_getPadre(d), {}, {}, DIALOGO_ABIERTO};
        for (u32 i = 0; i < dialogo_numBotones(d); ++i) {
            v.botones.emplace_back(comp_getNombre(dialogo_getBoton(d, i)));
            v.textos_botones.emplace_back(comp_getTexto_u(dialogo_getBoton(d, i)));
        }
        const size_t n = self->vistos_.size();
        self->vistos_.push_back(v);
        if (n < self->pasos_.size())
            self->pasos_[n](d);
        self->vistos_[n].cierre = dialogo_getCierre(d);
    }

    std::vector<Paso> pasos_;
    std::vector<DialogoVisto> vistos_;
    dialogo_conductor_t anterior_ = nullptr;
    void* dato_anterior_ = nullptr;
};

#endif
