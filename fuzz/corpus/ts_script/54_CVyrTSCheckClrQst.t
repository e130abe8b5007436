CQelTSTrigger
{
    tid = "54";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSCheckClrQst
            {
                flink = "0";
                not = "0";
            }
        }
    }
}
