CQelTSTrigger
{
    tid = "511";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSActQItem
            {
                iidx0 = "8";
                icnt0 = "2";
            }
        }
    }
}
