#pragma once
// The returns window's header editor, bound to the current return: the year,
// the sequence number and the previous return as whole numbers, the period
// and the type by their names (the names the pickers put in their boxes, in
// either language). A box is compared with its field by value, so a name
// shown again for the period it names is no change.

#include <QString>

#include <cstdint>

#include "program/returns/cListaDeclaraciones.h"
#include "program/shell/controles/Vinculo.h"

namespace CamposCabecera {

using L = cListaDeclaraciones;

// The name of the return's period, and its period and periodicity taken
// from a name (an unknown name is period 0, periodicity "0").
QString MostrarPeriodo(const L& declaracion);
bool TomarPeriodo(L& declaracion, const QString& nombre);
// The name of the return's type, and its marks taken from a name: the
// complementary or the substitutive mark, never both; neither for any other
// name.
QString MostrarTipo(const L& declaracion);
bool TomarTipo(L& declaracion, const QString& nombre);

inline constexpr Vinculo::Campo<L> kCampos[] = {
    {"txtNueEje", Vinculo::Entero<L>{&L::Ejercicio}},
    {"txtPeriodo", Vinculo::Propio<L>{MostrarPeriodo, TomarPeriodo}},
    {"txtTipo", Vinculo::Propio<L>{MostrarTipo, TomarTipo}},
    {"txtDeclAnt", Vinculo::Entero<L>{&L::DeclAnterior}},
    {"txtSECDECI", Vinculo::Entero<L>{&L::SECDECI}},
};

}  // namespace CamposCabecera
