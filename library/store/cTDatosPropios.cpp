/*
 * Builds the SQL of an own-data table from its column list and runs it on the open user database.
 * A derived class supplies the statements through Sentencias() and the field values through
 * Valores(); both must keep the same column order, because values bind by position alone.
 */
#include "library/store/cTDatosPropios.h"

#include "library/data/ResultadosConsulta.h"
#include "library/data/Sentencia.h"
#include "library/data/cConexionDAO.h"
#include "library/store/NuevoDeclarado.h"

namespace Kendrum {

namespace {

QString Marcas(qsizetype n) {
  QStringList marcas;
  for (qsizetype i = 0; i < n; ++i) marcas << QStringLiteral("?");
  return marcas.join(QStringLiteral(", "));
}

}  // namespace

// With table T and columns A, B, insertar becomes "INSERT INTO T (CSCI, CSDO, A, B) VALUES (?, ?,
// ?, ?)" and modificar "UPDATE T SET A = ?, B = ? WHERE CSDO = ? AND CSCI = ?". The keys come
// first in one and last, in reverse order, in the other, so the callers' binding order must
// follow.
cTDatosPropios::SentenciasTabla::SentenciasTabla(const QString& clase, const QString& nombre,
                                                 const QStringList& columnas) {
  const QString lista = columnas.join(QStringLiteral(", "));
  tabla = nombre;
  listaColumnas = lista;
  QStringList asignaciones;
  for (const QString& c : columnas) asignaciones << c + QStringLiteral(" = ?");
  lugarCargar = clase + QStringLiteral(".CargarDatos ");
  cargar = QStringLiteral("SELECT %1 FROM %2 WHERE CSDO = ?").arg(lista, nombre);
  insertar = QStringLiteral("INSERT INTO %1 (CSCI, CSDO, %2) VALUES (%3)")
                 .arg(nombre, lista, Marcas(columnas.size() + 2));
  modificar = QStringLiteral("UPDATE %1 SET %2 WHERE CSDO = ? AND CSCI = ?")
                  .arg(nombre, asignaciones.join(QStringLiteral(", ")));
  // The same list names the target and the source columns, so values are copied inside the
  // database without passing through the fields. The first two marks are the new keys.
  duplicar = QStringLiteral(
                 "INSERT INTO %1 (CSCI, CSDO, %2) SELECT ?, ?, %2 FROM %1 "
                 "WHERE CSCI = ? AND CSDO = ?")
                 .arg(nombre, lista);
  borrar = QStringLiteral("DELETE FROM %1 WHERE CSDO = ? AND CSCI = ?").arg(nombre);
  borrarDeclaracion = QStringLiteral("DELETE FROM %1 WHERE CSCI = ?").arg(nombre);
}

Valor cTDatosPropios::CargarDatos(int32_t csdo) const {
  const SentenciasTabla& t = Sentencias();
  return ConLugar(t.lugarCargar,
                  [&] { return General::ConsultaAArray(t.cargar, General::kModoFila, {csdo}); });
}

bool cTDatosPropios::InsertarDatos(int32_t csdo, int32_t csci) const {
  QVariantList valores = Valores();
  QVariantList parametros;
  parametros.reserve(valores.size() + 2);
  // CSCI goes before CSDO here, the reverse of this method's own parameters.
  parametros << csci << csdo;
  parametros.append(std::move(valores));
  ConexionGlobal().execute(Sentencias().insertar, 0, parametros);
  return true;
}

void cTDatosPropios::InsertarFila(const SentenciasTabla& tabla, int32_t csdo, int32_t csci,
                                  std::span<const ValorColumna> valores) {
  // Every statement is reset after it ran: the values bind at once.
  const std::shared_ptr<Sentencia> s = ConexionGlobal().Preparada(tabla.insertar);
  // Positions count from 0: the keys take 0 and 1, so valores[0] binds at 2.
  s->EnlazarEntero(0, csci);
  s->EnlazarEntero(1, csdo);
  for (size_t k = 0; k < valores.size(); ++k)
    EnlazarColumna(*s, static_cast<int>(k) + 2, valores[k]);
  s->Paso();
  s->Reiniciar();
}

bool cTDatosPropios::ModificarDatos(int32_t csdo, int32_t csci) const {
  QVariantList parametros = Valores();
  // The keys follow the values because the WHERE clause comes after SET, with CSDO first.
  parametros << csdo << csci;
  ConexionGlobal().execute(Sentencias().modificar, 0, parametros);
  // True even when no row matched; the count from execute is not looked at.
  return true;
}

bool cTDatosPropios::DuplicarDatosPropios(int32_t lngCSCI, int32_t lngCSCIOrg, int32_t lngCSDO,
                                          int32_t lngCSDOrg) const {
  // The affected-row count tells whether the source row was there: none selected, none inserted.
  return ConexionGlobal().execute(Sentencias().duplicar, 0,
                                  {lngCSCI, lngCSDO, lngCSCIOrg, lngCSDOrg}) > 0;
}

}  // namespace Kendrum
