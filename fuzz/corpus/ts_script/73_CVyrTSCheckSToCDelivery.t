CQelTSTrigger
{
    tid = "73";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSCheckSToCDelivery
            {
                icnt0 = "0";
                icnt1 = "0";
                icnt2 = "0";
                iidx0 = "-1";
                iidx1 = "-1";
                iidx2 = "-1";
            }
        }
    }
}
