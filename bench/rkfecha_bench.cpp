// Day-of-year counts and due dates: the date module against Howard Hinnant's
// date library on the same dates, in one process. Each benchmark runs 10^7
// operations over a ring of 4096 dates spread across 1990..2033.
#include <benchmark/benchmark.h>

#include <date/date.h>

#include <cstdlib>
#include <vector>

#include "ravomem.h"
#include "rkfecha.h"

namespace {

constexpr int OPERACIONES = 10'000'000;
constexpr size_t NUM_FECHAS = 4096;  // a power of two, for the ring index

struct Fechas {
    std::vector<rkfecha_t> nuestras;
    std::vector<date::year_month_day> suyas;
    std::vector<u16> meses;  // the month count of each due date, 1..12

    Fechas()
    {
        // A fixed linear congruential walk: the same dates every run.
        u32 x = 12345;
        for (size_t i = 0; i < NUM_FECHAS; ++i) {
            x = x * 1103515245u + 12345u;
            auto anyo = static_cast<u16>(1990 + (x >> 8) % 44);
            auto mes = static_cast<unsigned>((x >> 16) % 12);
            auto dia = static_cast<u16>(1 + (x >> 20) % 31);
            u32 ultimo = ravotime_num_dias_mes(static_cast<mes_t>(mes), anyo);
            if (dia > ultimo)
                dia = static_cast<u16>(ultimo);
            nuestras.push_back(rkfecha_t{dia, static_cast<mes_t>(mes), anyo});
            suyas.push_back(date::year{anyo} / date::month{mes + 1} / date::day{dia});
            meses.push_back(static_cast<u16>(1 + (x >> 4) % 12));
        }
    }
};

const Fechas& fechas()
{
    static const Fechas f;
    return f;
}

u16 dias_del_anyo_date(const date::year_month_day& d)
{
    return static_cast<u16>((date::sys_days{d} - date::sys_days{d.year() / date::January / 1}).count() + 1);
}

date::year_month_day vencimiento_date(const date::year_month_day& d, u16 meses)
{
    date::year_month_day v = d + date::months{meses};
    if (!v.ok())
        v = v.year() / v.month() / date::last;
    date::sys_days dias{v};
    if (date::weekday{dias} == date::Sunday)
        dias += date::days{1};
    return date::year_month_day{dias};
}

// Both sides must give the same answers before their times mean anything.
bool mismos_resultados()
{
    const Fechas& f = fechas();
    for (size_t i = 0; i < NUM_FECHAS; ++i) {
        if (rkfecha_dame_dias_totales_hasta_fecha(&f.nuestras[i]) != dias_del_anyo_date(f.suyas[i]))
            return false;
        rkfecha_t* v = rkfecha_fecha_mas_meses_para_vencimiento(&f.nuestras[i], f.meses[i]);
        date::year_month_day e = vencimiento_date(f.suyas[i], f.meses[i]);
        bool igual = v->dia == static_cast<unsigned>(e.day()) &&
                     static_cast<unsigned>(v->mes) + 1 == static_cast<unsigned>(e.month()) &&
                     v->anyo_cuatro_digitos == static_cast<int>(e.year());
        rkfecha_destruye(&v);
        if (!igual)
            return false;
    }
    return true;
}

bool comprobado(benchmark::State& state)
{
    static const bool iguales = mismos_resultados();
    if (!iguales)
        state.SkipWithError("the two sides disagree");
    return iguales;
}

void BM_DiasDelAnyo_rkfecha(benchmark::State& state)
{
    if (!comprobado(state))
        return;
    const auto& f = fechas().nuestras;
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rkfecha_dame_dias_totales_hasta_fecha(&f[i]));
        i = (i + 1) & (NUM_FECHAS - 1);
    }
}

void BM_DiasDelAnyo_date(benchmark::State& state)
{
    if (!comprobado(state))
        return;
    const auto& f = fechas().suyas;
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(dias_del_anyo_date(f[i]));
        i = (i + 1) & (NUM_FECHAS - 1);
    }
}

// The module returns a new record the caller frees: both are part of the work.
void BM_Vencimiento_rkfecha(benchmark::State& state)
{
    if (!comprobado(state))
        return;
    const auto& f = fechas().nuestras;
    const auto& meses = fechas().meses;
    size_t i = 0;
    for (auto _ : state) {
        rkfecha_t* vence = rkfecha_fecha_mas_meses_para_vencimiento(&f[i], meses[i]);
        benchmark::DoNotOptimize(vence->dia);
        rkfecha_destruye(&vence);
        i = (i + 1) & (NUM_FECHAS - 1);
    }
}

// The same rule: months later on the same day, cut to the month's end, past a Sunday.
void BM_Vencimiento_date(benchmark::State& state)
{
    if (!comprobado(state))
        return;
    const auto& f = fechas().suyas;
    const auto& meses = fechas().meses;
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(vencimiento_date(f[i], meses[i]).day());
        i = (i + 1) & (NUM_FECHAS - 1);
    }
}

// What the interface adds to a due date: one record taken from the memory
// layer and given back, nothing computed.
void BM_RegistroNuevo_ravomem(benchmark::State& state)
{
    for (auto _ : state) {
        void* registro = ravospy_nousar_malloc(sizeof(rkfecha_t));
        benchmark::DoNotOptimize(registro);
        ravospy_nousar_free_pp(&registro, sizeof(rkfecha_t));
    }
}

// The same record from the C heap, for comparison with the memory layer's pool.
void BM_RegistroNuevo_malloc(benchmark::State& state)
{
    for (auto _ : state) {
        void* registro = std::malloc(sizeof(rkfecha_t));
        benchmark::DoNotOptimize(registro);
        std::free(registro);
    }
}

BENCHMARK(BM_DiasDelAnyo_rkfecha)->Iterations(OPERACIONES);
BENCHMARK(BM_DiasDelAnyo_date)->Iterations(OPERACIONES);
BENCHMARK(BM_Vencimiento_rkfecha)->Iterations(OPERACIONES);
BENCHMARK(BM_Vencimiento_date)->Iterations(OPERACIONES);
BENCHMARK(BM_RegistroNuevo_ravomem)->Iterations(OPERACIONES);
BENCHMARK(BM_RegistroNuevo_malloc)->Iterations(OPERACIONES);

}  // namespace
