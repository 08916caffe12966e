# The hollow knock of an empty quiver.
length 0.16
level -14 at 0.22

wood   0  0.13   0  pitch=410,390
noise  0  0.05  -5  band=620 q=6
