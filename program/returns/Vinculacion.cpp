#include "program/returns/Vinculacion.h"

#include <QWidget>

#include <array>
#include <variant>

#include "library/data/Conversiones.h"
#include "program/returns/Modelos.h"
#include "program/returns/cDeclarante.h"
#include "program/returns/cListaDeclaraciones.h"
#include "program/shell/controles/ConversionCajas.h"
#include "program/shell/controles/NombresPeriodo.h"
#include "program/shell/controles/TextoControl.h"

using Kendrum::Valor;

namespace {

// A key and the member of `Modelo` it edits: a text, or a whole number of
// 32 or 16 bits.
template <class Modelo>
struct Campo {
  const char* clave;
  std::variant<QString Modelo::*, int32_t Modelo::*, int16_t Modelo::*> miembro;
};

// The declarant's boxes.
constexpr std::array<Campo<cDeclarante>, 16> kDeclarante = {{
    {"NOMBRE", &cDeclarante::nombre},
    {"NIF", &cDeclarante::NIF},
    {"SIGLAS", &cDeclarante::Siglas},
    {"DOMICILIO", &cDeclarante::Domicilio},
    {"NUMERO", &cDeclarante::Numero},
    {"LETRA", &cDeclarante::Letra},
    {"MANO", &cDeclarante::Mano},
    {"ESCALE", &cDeclarante::Escal},
    {"PISO", &cDeclarante::Piso},
    {"PROVIN", &cDeclarante::CodProvin},
    {"MUNICI", &cDeclarante::Municipio},
    {"CODPOS", &cDeclarante::CPost},
    {"TELEFO", &cDeclarante::Telefono},
    {"NOMPDC", &cDeclarante::NombrePd},
    {"TELPDC", &cDeclarante::TelefonoPd},
    {"NIFREP", &cDeclarante::NIFRepLegal},
}};

// The return's plain number boxes; its period and type boxes have rules of
// their own.
constexpr std::array<Campo<cListaDeclaraciones>, 3> kDeclaracion = {{
    {"EJERCICIO", &cListaDeclaraciones::Ejercicio},
    {"SECDECI", &cListaDeclaraciones::SECDECI},
    {"DECLANT", &cListaDeclaraciones::DeclAnterior},
}};

template <class Modelo, size_t N>
const Campo<Modelo>* Buscar(const std::array<Campo<Modelo>, N>& tabla, const QString& clave) {
  for (const Campo<Modelo>& campo : tabla)
    if (clave == QLatin1String(campo.clave)) return &campo;
  return nullptr;
}

// A box's text as a whole number of the field: what BC reads, rounded half
// to even; a number out of the field's range is fault 6.
int32_t Numero(const QString& texto, int32_t) { return Kendrum::AEntero32(BC(Valor(texto))); }
int16_t Numero(const QString& texto, int16_t) { return Kendrum::AEntero16(BC(Valor(texto))); }

// Stores `texto` in the member of `modelo` and answers what it held; the
// numbers through CB when `comoCaja`, as a box shows them.
template <class Modelo>
Valor Asignar(Modelo& modelo, const Campo<Modelo>& campo, const QString& texto, bool comoCaja) {
  return std::visit(
      [&](auto miembro) {
        auto& valor = modelo.*miembro;
        Valor anterior(valor);
        if constexpr (std::is_same_v<std::decay_t<decltype(valor)>, QString>) {
          valor = texto;
        } else {
          // The number is read before anything changes: an overflow leaves
          // the field as it was.
          valor = Numero(texto, valor);
          if (comoCaja) anterior = CB(anterior);
        }
        return anterior;
      },
      campo.miembro);
}

Valor AsignarDeclarante(const QString& clave, const QString& texto) {
  const Campo<cDeclarante>* campo = Buscar(kDeclarante, clave);
  if (!campo) return Valor(texto);
  return Asignar(objDeclarante(), *campo, texto, true);
}

Valor AsignarDeclaracion(const QString& clave, const QString& texto) {
  cListaDeclaraciones& declaracion = objListaDeclaraciones();
  if (const Campo<cListaDeclaraciones>* campo = Buscar(kDeclaracion, clave))
    return Asignar(declaracion, *campo, texto, false);
  if (clave == u"PERIODO") {
    const Valor anterior(declaracion.Periodo);
    declaracion.Periodicidad = QString::number(PeriodicidadPeriodo(texto));
    declaracion.Periodo = NumeroPeriodo(texto);
    return anterior;
  }
  if (clave == u"TIPO") {
    const Valor anterior(declaracion.Complementaria.isEmpty() ? declaracion.Sustitutiva
                                                              : declaracion.Complementaria);
    // A return is either complementary or substitutive, never both: the
    // chosen type sets its mark and clears the other one.
    const QString tipo = CodigoTipoDecl(texto);
    declaracion.Complementaria = tipo == u"C" ? tipo : QString();
    declaracion.Sustitutiva = tipo == u"S" ? tipo : QString();
    return anterior;
  }
  return {};
}

}  // namespace

Valor AsignarCampo(int32_t modo, const QString& clave, const QString& texto) {
  if (modo == kVincularDeclarante) return AsignarDeclarante(clave, texto.toUpper());
  if (modo == kVincularDeclaracion) return AsignarDeclaracion(clave, texto.toUpper());
  return {};
}

void MarcarModificado(const QString& texto, const QString& anterior, int32_t modo) {
  if (modo != kVincularDeclarante && modo != kVincularDeclaracion) return;
  if (Kendrum::Recortar(texto).toUpper() == Kendrum::Recortar(anterior).toUpper()) return;
  if (modo == kVincularDeclarante)
    objDeclarante().Modificado = true;
  else
    objListaDeclaraciones().Modificado = true;
}

void RecogerFormulario(int32_t modo, QWidget* ventana) {
  for (QWidget* control : ventana->findChildren<QWidget*>()) {
    const QString nombre = control->objectName();
    if (!nombre.startsWith(QLatin1String("txt")) && !nombre.startsWith(QLatin1String("cn")))
      continue;
    const Valor anterior = AsignarCampo(modo, Tag(control).toUpper(), TextoCaja(control).toUpper());
    MarcarModificado(TextoCaja(control), anterior.Texto(), modo);
  }
}
