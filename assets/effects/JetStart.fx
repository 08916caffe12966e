# The jetpack coughs and lights.
length 0.55
level -11 at 0.55
punch 6

metal  0     0.04   -8  pitch=1300
skin   0.02  0.08   -2  pitch=130,80 times=2 every=0.06
noise  0.08  0.45    0  low=500,3800,1800,1200 q=2 env=puff
saw    0.08  0.4   -10  pitch=50,95,110 low=900 env=puff
