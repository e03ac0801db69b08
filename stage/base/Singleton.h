#pragma once

#include <memory>
#include <mutex>
#include <type_traits>

#include "stage/base/Singletons.h"

namespace stage {

// The one instance of T behind T::getInstance(). `make` builds it (so T's constructor may stay
// private to T) and T::reset() is registered with the other resets once the first instance
// stands, so that whatever it used while being made is reset after it. T::reset() ends with
// Singleton<T>::reset() and may put back more state of its own.
//     Foo* Foo::getInstance() { return Singleton<Foo>::get([] { return new Foo; }); }
// Locked: the instance may be asked for from several threads. Holder: std::shared_ptr<T> for a
// T that hands out weak_from_this().
template <class T, bool Locked = false, class Holder = std::unique_ptr<T>>
class Singleton {
  public:
    template <class Make>
    static T* get(Make&& make) {
        Guard guard(mutex());
        if (!slot()) make_(make);
        return slot().get();
    }

    static T* existing() {
        Guard guard(mutex());
        return slot().get();
    }

    // Destroys the instance outside the lock, as its destructor may wait on a thread that asks
    // for it.
    static void reset() {
        Holder old;
        {
            Guard guard(mutex());
            old = std::move(slot());
        }
    }

    // An instance never destroyed (objects held by other statics may reach it at exit); its
    // T::reset() puts its state back instead.
    template <class Make>
    static T* lasting(Make&& make) {
        static T* instance = make();
        static const SingletonReset resetHook([] { T::reset(); });
        return instance;
    }

  private:
    struct NoLock {
        explicit NoLock(std::mutex&) {}
    };
    using Guard = std::conditional_t<Locked, std::lock_guard<std::mutex>, NoLock>;

    template <class Make>
    static void make_(Make& make) {
        slot().reset(make());
        static const SingletonReset resetHook([] { T::reset(); });
    }

    static Holder& slot() {
        static Holder holder;
        return holder;
    }
    static std::mutex& mutex() {
        static std::mutex m;
        return m;
    }
};

}  // namespace stage
