#pragma once

#include "engine/inject/context.h"

namespace framework {

/// An installer whose services are instances of templates.
class TemplateInstallerBase : public engine::Installer {
 protected:
  /// Binds the `T` of one new instance, made with the container, under its class and the interfaces given.
  template <class T, class... Interfaces>
  static void BindTemplate(engine::Container& container, const engine::TemplateOf<T>& source) {
    container.Bind<T>().template As<Interfaces...>().FromTemplate(source).Eager();
  }
};

/// An installer of just one such service.
template <class T, class... Interfaces>
class TemplateInstaller : public TemplateInstallerBase {
 public:
  void Describe(engine::Fields& fields) override { fields("m_template", m_template); }
  void InstallBindings(engine::Container& container) override { BindTemplate<T, Interfaces...>(container, m_template); }

 private:
  engine::TemplateOf<T> m_template;
};

}  // namespace framework
