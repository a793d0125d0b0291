#include "library/validation/ReferenciasPaises.h"

#include "library/data/EnBase.h"

namespace Kendrum::Importacion {
namespace {

thread_local ReferenciasPaises::Alcance* alcanceActual = nullptr;
thread_local uint64_t alcances = 0;  // scopes begun on the thread

// The code as a key of the tables, without a copy of its characters.
QString Clave(QStringView codigo) { return QString::fromRawData(codigo.data(), codigo.size()); }

}  // namespace

ReferenciasPaises::Alcance::Alcance() : anterior_(alcanceActual), numero_(++alcances) {
  alcanceActual = this;
}

ReferenciasPaises::Alcance::~Alcance() { alcanceActual = anterior_; }

std::shared_ptr<const ReferenciasPaises> ReferenciasPaises::De(const QString& mdblec) {
  if (!alcanceActual) return Leer(mdblec);
  // The last answer of this scope, found by the address of the path's text
  // (held, so that the address names that text alone): every line of a run
  // asks with the same path.
  struct Ultima {
    uint64_t alcance = 0;
    QString ruta;
    std::shared_ptr<const ReferenciasPaises> paises;
  };
  thread_local Ultima ultima;
  if (ultima.alcance == alcanceActual->numero_ && ultima.ruta.constData() == mdblec.constData() &&
      ultima.ruta.size() == mdblec.size())
    return ultima.paises;
  auto& leidas = alcanceActual->leidas_;
  auto it = leidas.find(mdblec);
  if (it == leidas.end()) it = leidas.emplace(mdblec, Leer(mdblec)).first;
  ultima = {alcanceActual->numero_, mdblec, it->second};
  return it->second;
}

std::shared_ptr<const ReferenciasPaises> ReferenciasPaises::Leer(const QString& mdblec) {
  auto paises = std::make_shared<ReferenciasPaises>();
  EnBase(bd718lec, mdblec, [&] {
    auto rs = ConexionGlobal().openRecordset(
        QStringLiteral("SELECT codigo, PAISCAS, PAISINT, paisfecing FROM TPaises"));
    for (; !rs->EsFin(); rs->MoveNext()) {
      const QString codigo = rs->Campo(0).toString();
      const QVariant descripcion = rs->Campo(1);
      paises->conocidos_.insert(codigo, !descripcion.isNull() && !descripcion.toString().isEmpty());
      const QString prefijo = rs->Campo(2).toString();
      // The first row of a prefix answers, as a lookup by prefix would.
      if (!paises->fechasIngreso_.contains(prefijo))
        paises->fechasIngreso_.insert(prefijo, rs->Campo(3).toLongLong());
    }
    rs->Close();
  });
  return paises;
}

bool ReferenciasPaises::Conocido(QStringView codigo) const {
  return conocidos_.value(Clave(codigo), false);
}

std::optional<int64_t> ReferenciasPaises::FechaIngreso(QStringView prefijo) const {
  const auto it = fechasIngreso_.constFind(Clave(prefijo));
  if (it == fechasIngreso_.constEnd() || *it == 0) return std::nullopt;
  return *it;
}

}  // namespace Kendrum::Importacion
