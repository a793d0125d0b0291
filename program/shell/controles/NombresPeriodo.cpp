/*
 * Turns period numbers and return type codes into the names shown, and the names back into numbers
 * and codes. Both directions of the period names use the same two tables, so a text changed there
 * can still be read back. Writing picks the language from BaseIdioma at the call; reading tries
 * both, so a name survives a change of language. The return type names are spelled out in both
 * NombreTipoDecl and CodigoTipoDecl and must be changed together.
 */
#include "program/shell/controles/NombresPeriodo.h"

#include <array>

#include "library/data/Cifras.h"
#include "program/resources/TablaCadenas.h"

namespace {

struct Nombre {
  const char16_t* castellano;
  const char16_t* euskera;
};

constexpr std::array<Nombre, 12> kMeses = {{
    {u"ENERO", u"URTARRILA"},
    {u"FEBRERO", u"OTSAILA"},
    {u"MARZO", u"MARTXOA"},
    {u"ABRIL", u"APIRILA"},
    {u"MAYO", u"MAITZA"},
    {u"JUNIO", u"EKAINA"},
    {u"JULIO", u"UZTAILA"},
    {u"AGOSTO", u"ABUZTUA"},
    {u"SEPTIEMBRE", u"IRAILA"},
    {u"OCTUBRE", u"URRIA"},
    {u"NOVIEMBRE", u"AZAROA"},
    {u"DICIEMBRE", u"ABENDUA"},
}};

// Indexed by the quarter's last month / 3 - 1.
constexpr std::array<Nombre, 4> kTrimestres = {{
    {u"1\u00BATRIMESTRE", u"1.HIRUHILEKOA"},
    {u"2\u00BATRIMESTRE", u"2.HIRUHILEKOA"},
    {u"3\u00BATRIMESTRE", u"3.HIRUHILEKOA"},
    {u"4\u00BATRIMESTRE", u"4.HIRUHILEKOA"},
}};

QString EnIdioma(const Nombre& nombre) {
  return QString::fromUtf16(BaseIdioma == 0 ? nombre.castellano : nombre.euskera);
}

bool EsNombre(const QString& texto, const Nombre& nombre) {
  return texto == QStringView(nombre.castellano) || texto == QStringView(nombre.euskera);
}

}  // namespace

Kendrum::Valor NombrePeriodo(int16_t periodo, int16_t periodicidad) {
  if (periodicidad == 2) {
    // Period 9 gives 9 / 3 - 1 = 2, the third quarter. Without the check, period 5 would divide
    // down to index 0 and pass for the first.
    if (periodo == 3 || periodo == 6 || periodo == 9 || periodo == 12)
      return EnIdioma(kTrimestres[periodo / 3 - 1]);
    return {};
  }
  if (periodo >= 1 && periodo <= 12) return EnIdioma(kMeses[periodo - 1]);
  return {};
}

QString NombreTipoDecl(const QString& tipo) {
  const QString marca = tipo.toUpper();
  const bool castellano = BaseIdioma == 0;
  if (marca == QStringLiteral("C"))
    return castellano ? QStringLiteral("COMPLEMENTARIA") : QStringLiteral("OSAGARRIA");
  if (marca == QStringLiteral("S"))
    return castellano ? QStringLiteral("SUSTITUTIVA") : QStringLiteral("ORDEZKOA");
  return QString();
}

int16_t NumeroPeriodo(const QString& nombre) {
  // Index 2 goes back to 3 * 3 = 9. MARZO and the first quarter both give 3, so callers need
  // PeriodicidadPeriodo to tell them apart.
  for (size_t i = 0; i < kTrimestres.size(); ++i)
    if (EsNombre(nombre, kTrimestres[i])) return static_cast<int16_t>(3 * (i + 1));
  for (size_t i = 0; i < kMeses.size(); ++i)
    if (EsNombre(nombre, kMeses[i])) return static_cast<int16_t>(i + 1);
  return 0;
}

int32_t PeriodicidadPeriodo(const QString& nombre) {
  for (const Nombre& trimestre : kTrimestres)
    if (EsNombre(nombre, trimestre)) return 2;
  for (const Nombre& mes : kMeses)
    if (EsNombre(nombre, mes)) return 1;
  return 0;
}

QString CodigoTipoDecl(const QString& nombre) {
  const QString tipo = nombre.toUpper();
  if (tipo == u"COMPLEMENTARIA" || tipo == u"OSAGARRIA") return QStringLiteral("C");
  if (tipo == u"SUSTITUTIVA" || tipo == u"ORDEZKOA") return QStringLiteral("S");
  return QString();
}

QString FormatoDosDigitos(int16_t numero) { return Kendrum::General::DosDigitos(numero); }
