#pragma once
// A multicast event: handlers subscribe and get a token to unsubscribe with. Invoke calls the
// handlers subscribed when it starts, in subscription order; a handler may subscribe or
// unsubscribe (itself or others) while it runs: one unsubscribed during the call is not called.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

template <class... Args>
class MulticastEvent {
 public:
  using Handler = std::function<void(Args...)>;
  using Token = uint64_t;  // 0 is never handed out

  Token Subscribe(Handler handler) {
    Token token = ++last_;
    handlers_.push_back({token, std::move(handler)});
    return token;
  }
  void Unsubscribe(Token token) {
    std::erase_if(handlers_, [token](const Entry& e) { return e.token == token; });
  }
  void Clear() { handlers_.clear(); }
  bool HasSubscribers() const { return !handlers_.empty(); }
  size_t Count() const { return handlers_.size(); }

  void Invoke(Args... args) const {
    std::vector<Token> tokens;
    tokens.reserve(handlers_.size());
    for (const Entry& e : handlers_) tokens.push_back(e.token);
    for (Token t : tokens) {
      auto it = std::find_if(handlers_.begin(), handlers_.end(), [t](const Entry& e) { return e.token == t; });
      if (it == handlers_.end()) continue;
      Handler h = it->handler;  // a copy: the handler may unsubscribe itself
      h(args...);
    }
  }

 private:
  struct Entry {
    Token token;
    Handler handler;
  };
  std::vector<Entry> handlers_;
  Token last_ = 0;
};
