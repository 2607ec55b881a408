/*
 * Collects assertion reports so tests can count and inspect them: a CapturaInformes is the report
 * sink while it lives, and its destructor puts the previous one back.
 */
#include "captura.h"

CapturaInformes::CapturaInformes()
{
    // Passes this as the sink's data and keeps the old pair, so nested captures must end in
    // reverse order.
    rvassert_pon_sumidero(&CapturaInformes::sumidero, this, &anterior_, &dato_anterior_);
}

CapturaInformes::~CapturaInformes()
{
    rvassert_pon_sumidero(anterior_, dato_anterior_, nullptr, nullptr);
}

void CapturaInformes::sumidero(const rvassert_informe_t* informe, void* dato)
{
    auto* self = static_cast<CapturaInformes*>(dato);
    // Null texts become empty strings, so later comparisons need no null checks.
    InformeCapturado c{informe->tipo,
                       informe->condicion != nullptr ? informe->condicion : "",
                       informe->condicion_u != nullptr ? std::u16string(informe->condicion_u) : std::u16string(),
                       informe->etiqueta != nullptr ? informe->etiqueta : "",
                       informe->linea,
                       informe->detalle != nullptr ? informe->detalle : "",
                       informe->flag};
    self->informes_.push_back(std::move(c));
}

size_t CapturaInformes::cuenta(const std::string& condicion) const
{
    // The whole text must match, not a part of it.
    size_t n = 0;
    for (const auto& i : informes_)
        if (i.condicion == condicion)
            ++n;
    return n;
}

std::string CapturaInformes::resumen() const
{
    std::string s;
    for (const auto& i : informes_)
        s += "[" + i.etiqueta + ":" + std::to_string(i.linea) + "] " + i.condicion + "\n";
    return s;
}
