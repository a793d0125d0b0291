#include "library/data/Recordset.h"

#include <QSqlError>

#include "library/data/Fallo.h"

namespace Kendrum {

Recordset::Recordset(std::shared_ptr<QSqlQuery> consulta, std::function<void(Recordset*)> alCerrar)
    : consulta_(std::move(consulta)), alCerrar_(std::move(alCerrar)) {
  registro_ = consulta_->record();
  if (consulta_->next())
    vistas_ = 1;
  else
    finStream_ = true;
}

Recordset::~Recordset() { Close(); }

bool Recordset::EsFin() const {
  if (enMemoria_) return posicion_ >= static_cast<int>(filas_.size());
  return finStream_;
}

int Recordset::RecordCount() const {
  return enMemoria_ ? static_cast<int>(filas_.size()) : vistas_;
}

void Recordset::MoveNext() {
  if (!consulta_ && !enMemoria_) LanzarFallo(FalloSinRegistroActual);
  if (EsFin()) LanzarFallo(FalloSinRegistroActual);
  ++posicion_;
  if (enMemoria_) return;
  if (consulta_->next())
    ++vistas_;
  else
    finStream_ = true;
}

void Recordset::Materializar() {
  if (enMemoria_) return;
  if (!consulta_) LanzarFallo(FalloSinRegistroActual);
  // Rows before the current one were not kept; read the query again from its
  // start so the whole result is here.
  const int columnas = registro_.count();
  if (posicion_ > 0 || finStream_) {
    if (!consulta_->exec()) LanzarFallo(FalloSql, consulta_->lastError().text());
    finStream_ = !consulta_->next();
  }
  while (!finStream_) {
    std::vector<QVariant> fila(columnas);
    for (int k = 0; k < columnas; ++k) fila[k] = consulta_->value(k);
    filas_.push_back(std::move(fila));
    finStream_ = !consulta_->next();
  }
  enMemoria_ = true;
  consulta_->finish();
}

void Recordset::MoveFirst() {
  if (!enMemoria_ && posicion_ == 0) return;
  Materializar();
  posicion_ = 0;
}

void Recordset::MoveLast() {
  Materializar();
  posicion_ = filas_.empty() ? 0 : static_cast<int>(filas_.size()) - 1;
}

QVariant Recordset::Campo(int k) const {
  if (EsFin()) LanzarFallo(FalloSinRegistroActual);
  if (k < 0 || k >= registro_.count()) LanzarFallo(FalloSubindice);
  if (enMemoria_) return filas_[posicion_][k];
  return consulta_->value(k);
}

QVariant Recordset::Campo(const QString& nombre) const {
  const int k = registro_.indexOf(nombre);
  if (k < 0) LanzarFallo(FalloSubindice, nombre);
  return Campo(k);
}

void Recordset::Close() {
  if (!consulta_) return;
  if (!enMemoria_) consulta_->finish();
  consulta_.reset();
  if (alCerrar_) alCerrar_(this);
  alCerrar_ = nullptr;
}

}  // namespace Kendrum
