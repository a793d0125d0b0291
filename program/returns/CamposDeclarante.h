#pragma once
// The declarant window's binding table: each box the user types in, with the
// field of the current declarant it edits. Texts are stored in capitals, and
// a box is compared with its field by value: the postcode 1001 shows as
// "01001", a telephone stored as "0" as an empty box, and neither is a
// change. The street type and the province reach the declarant through their
// code lists instead.

#include "program/returns/cDeclarante.h"
#include "program/shell/controles/Vinculo.h"

namespace CamposDeclarante {

using D = cDeclarante;
using Vinculo::Entero;
using Vinculo::Texto;

inline constexpr Vinculo::Campo<D> kCampos[] = {
    {"txtNIF", Texto<D>{&D::NIF, true}},
    {"txtNombre", Texto<D>{&D::nombre, true}},
    {"txtViaPub", Texto<D>{&D::Domicilio, true}},
    {"txtNumero", Entero<D>{&D::Numero}},
    {"txtLetra", Texto<D>{&D::Letra, true}},
    {"txtEscalera", Texto<D>{&D::Escal, true}},
    {"txtPiso", Texto<D>{&D::Piso, true}},
    {"txtMano", Texto<D>{&D::Mano, true}},
    {"txtCPost", Entero<D>{&D::CPost, 5}},
    {"txtMunici", Texto<D>{&D::Municipio, true}},
    {"txtTelNum", Texto<D>{&D::Telefono, true, true}},
    {"txtNifRep", Texto<D>{&D::NIFRepLegal, true}},
    {"txtNomPdc", Texto<D>{&D::NombrePd, true}},
    {"txtTelPdc", Texto<D>{&D::TelefonoPd, true, true}},
};

}  // namespace CamposDeclarante
