// Captures the reports of the assertion layer for the life of the object, so
// a test can assert on the exact condition text a module reports.
#ifndef TESTS_CAPTURA_H
#define TESTS_CAPTURA_H

#include <string>
#include <vector>

#include "rvassert.h"

struct InformeCapturado {
    rvassert_tipo_t tipo;
    std::string condicion;
    std::u16string condicion_u;
    std::string etiqueta;
    int linea;
    std::string detalle;
    u16 flag;
};

class CapturaInformes {
public:
    CapturaInformes();
    ~CapturaInformes();
    CapturaInformes(const CapturaInformes&) = delete;
    CapturaInformes& operator=(const CapturaInformes&) = delete;

    const std::vector<InformeCapturado>& informes() const { return informes_; }
    size_t cuenta() const { return informes_.size(); }
    bool vacia() const { return informes_.empty(); }
    // Number of reports whose condition text is exactly `condicion`.
    size_t cuenta(const std::string& condicion) const;
    bool contiene(const std::string& condicion) const { return cuenta(condicion) > 0; }
    // All condition texts, one per line, for failure messages.
    std::string resumen() const;
    void limpia() { informes_.clear(); }

private:
    static void sumidero(const rvassert_informe_t* informe, void* dato);
    std::vector<InformeCapturado> informes_;
    rvassert_sumidero_t anterior_ = nullptr;
    void* dato_anterior_ = nullptr;
};

#endif
