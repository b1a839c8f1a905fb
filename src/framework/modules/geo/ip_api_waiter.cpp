/*
 * Makes the geo lookup a start-up waiter: the installer binds the config, the service and the
 * waiter, and the waiter's command runs LookUp, which reports success whatever the lookup gives.
 */
#include "framework/modules/geo/ip_api_waiter.h"

#include "framework/modules/bootstrap/configs_installer.h"

namespace framework {

void IpApiWaiter::Inject(engine::Container& container) {
  m_commandFactory = container.Resolve<ActionCommand::Factory>();
  m_ipApiService = container.Resolve<IpApiService>();
}

void IpApiWaiter::LookUp(const ActionCommand::Done& done) {
  // Offline, the request is skipped so that start-up need not sit out its time limit.
  if (!m_ipApiService->HasInternet()) return done(true);
  m_ipApiService->GeoDataRequest({this, [done] { done(true); }});
}

void IpApiInstaller::InstallBindings(engine::Container& container) {
  ConfigsInstaller::InstallBindings(container, {m_ipApiConfig});
  container.Bind<IpApiService>();
  container.Bind<IpApiWaiter>().As<IWaiter>();
}

}  // namespace framework
