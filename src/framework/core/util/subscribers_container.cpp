/*
 * Files subscriptions by key and disposes of them a group at a time.
 */
#include "framework/core/util/subscribers_container.h"

#include <algorithm>

namespace framework {

void SubscribersContainer::Add(engine::Subscription subscription, const SubscriptionKey& key) {
  m_subscribeMap[key].push_back(std::move(subscription));
}

void SubscribersContainer::FreeSubscribers(const SubscriptionKey& key) {
  const auto found = m_subscribeMap.find(key);
  if (found == m_subscribeMap.end()) return;
  // The list is moved out first, so a subscription added under this key meanwhile goes into a new
  // list and cannot upset the loop.
  for (engine::Subscription& subscription : std::exchange(found->second, {})) subscription.Dispose();
}

void SubscribersContainer::FreeAllSubscribers() {
  // FreeSubscribers empties a group but keeps its key, so this iteration stays valid.
  for (const auto& [key, subscriptions] : m_subscribeMap) FreeSubscribers(key);
  m_subscribeMap.clear();
}

bool SubscribersContainer::IsEmpty() const {
  return std::ranges::all_of(m_subscribeMap, [](const auto& group) { return group.second.empty(); });
}

}  // namespace framework
